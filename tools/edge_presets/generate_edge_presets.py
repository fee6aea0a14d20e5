#!/usr/bin/env python3
"""Writes assets/puzzle/edge_presets.json: the knob shapes the cutter draws from.

Deterministic: the same script always writes the same file. Every preset runs from (0, 0) to
(1, 0) and bulges towards +y (the outside of the cell that draws it). Each one is checked before
it is written: it stays within MARGIN of the side line and inside 0 <= x <= 1, and its curve does
not cross itself. Segment lengths are measured like Edge::UpdateLength: the polyline through
POINTS_PER_BEZIER_LINE + 1 evenly spaced values of t.

Usage: generate_edge_presets.py [output path]   (default: <repo>/assets/puzzle/edge_presets.json)
"""

import json
import math
import os
import sys

POINTS_PER_BEZIER_LINE = 35
MARGIN = 0.22
KAPPA = 0.5523  # handle length of a quarter circle of radius 1

BROKEN, CONTINUOUS = 0, 1


def vec(v):
    # Six decimals keep the file readable; -0.0 is written as 0.0.
    return [round(c, 6) + 0.0 for c in v]


def point(pos, left=(0.0, 0.0), right=(0.0, 0.0)):
    """Continuous exactly when the two handles mirror each other, so editing keeps the shape."""
    left, right = vec(left), vec(right)
    smooth = right == [-left[0] + 0.0, -left[1] + 0.0] and right != [0.0, 0.0]
    return {"position": vec(pos), "leftControlPoint": left, "rightControlPoint": right,
            "mode": CONTINUOUS if smooth else BROKEN}


def knob(neck_centre, neck_half, head_left, head_right, head_top_x, height, left_y, right_y,
         shoulder=0.0):
    """A knob: shoulders from the corners, a neck at neck_centre +- neck_half, a round head whose
    widest points are at x = head_left / head_right (heights left_y / right_y) and whose top is at
    (head_top_x, height). `shoulder` > 0 lifts both shoulders into a gentle wave."""
    dx, dy = 0.035, 0.06  # the neck's turn: up and inwards, then out into the head
    base_l = (neck_centre - neck_half, 0.0)
    base_r = (neck_centre + neck_half, 0.0)
    pts = [point((0.0, 0.0), right=(0.12, 0.0))]
    if shoulder:
        x = base_l[0] * 0.5
        pts.append(point((x, shoulder), (-0.08, 0.0), (0.08, 0.0)))
    pts.append(point(base_l, (-dx, -dy), (dx, dy)))
    up_l = (height - left_y) * KAPPA
    up_r = (height - right_y) * KAPPA
    pts.append(point((head_left, left_y), (0.0, -0.08), (0.0, up_l)))
    pts.append(point((head_top_x, height), (-(head_top_x - head_left) * KAPPA, 0.0),
                     ((head_right - head_top_x) * KAPPA, 0.0)))
    pts.append(point((head_right, right_y), (0.0, up_r), (0.0, -0.08)))
    pts.append(point(base_r, (-dx, dy), (dx, -dy)))
    if shoulder:
        x = (1.0 + base_r[0]) * 0.5
        pts.append(point((x, shoulder), (-0.08, 0.0), (0.08, 0.0)))
    pts.append(point((1.0, 0.0), left=(-0.12, 0.0)))
    return pts


def mirrored(pts):
    """The same shape reflected about x = 0.5, still running from (0, 0) to (1, 0)."""
    out = []
    for p in reversed(pts):
        (x, y) = p["position"]
        (lx, ly) = p["leftControlPoint"]
        (rx, ry) = p["rightControlPoint"]
        out.append(point((round(1.0 - x, 6), y), (-rx, ry), (-lx, ly)))
    return out


def segment_point(a, b, t):
    p0 = a["position"]
    p1 = (p0[0] + a["rightControlPoint"][0], p0[1] + a["rightControlPoint"][1])
    p3 = b["position"]
    p2 = (p3[0] + b["leftControlPoint"][0], p3[1] + b["leftControlPoint"][1])
    u = 1.0 - t
    w = (u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t)
    return (w[0] * p0[0] + w[1] * p1[0] + w[2] * p2[0] + w[3] * p3[0],
            w[0] * p0[1] + w[1] * p1[1] + w[2] * p2[1] + w[3] * p3[1])


def segment_lengths(pts):
    lengths = []
    for a, b in zip(pts, pts[1:]):
        prev = segment_point(a, b, 0.0)
        total = 0.0
        for j in range(1, POINTS_PER_BEZIER_LINE + 1):
            nxt = segment_point(a, b, j / POINTS_PER_BEZIER_LINE)
            total += math.dist(prev, nxt)
            prev = nxt
        lengths.append(round(total, 7))
    return lengths


def crosses(a, b, c, d):
    def cross(o, p, q):
        return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0])
    d1, d2, d3, d4 = cross(a, b, c), cross(a, b, d), cross(c, d, a), cross(c, d, b)
    return d1 * d2 < 0 and d3 * d4 < 0


def check(name, pts):
    assert pts[0]["position"] == [0.0, 0.0] and pts[-1]["position"] == [1.0, 0.0], name
    # Control points inside the band keep the whole curve inside it (convex hull).
    for a, b in zip(pts, pts[1:]):
        p0 = a["position"]
        p3 = b["position"]
        for (x, y) in (p0, p3, (p0[0] + a["rightControlPoint"][0], p0[1] + a["rightControlPoint"][1]),
                       (p3[0] + b["leftControlPoint"][0], p3[1] + b["leftControlPoint"][1])):
            if abs(y) > MARGIN or x < 0.0 or x > 1.0:
                raise SystemExit(f"{name}: control point ({x}, {y}) outside the margin")
    line = []
    for a, b in zip(pts, pts[1:]):
        line += [segment_point(a, b, j / 200) for j in range(200)]
    line.append(tuple(pts[-1]["position"]))
    for i in range(len(line) - 1):
        for j in range(i + 2, len(line) - 1):
            if crosses(line[i], line[i + 1], line[j], line[j + 1]):
                raise SystemExit(f"{name}: the curve crosses itself")


def presets():
    lean = knob(0.46, 0.07, 0.345, 0.585, 0.47, 0.20, 0.11, 0.13)
    offset = knob(0.56, 0.065, 0.44, 0.69, 0.57, 0.18, 0.11, 0.10)
    return [
        ("classic", knob(0.5, 0.07, 0.37, 0.63, 0.5, 0.20, 0.12, 0.12)),
        ("slim", knob(0.5, 0.05, 0.40, 0.60, 0.5, 0.21, 0.135, 0.135)),
        ("broad", knob(0.5, 0.09, 0.34, 0.66, 0.5, 0.17, 0.10, 0.10)),
        ("short", knob(0.5, 0.08, 0.38, 0.62, 0.5, 0.14, 0.08, 0.08)),
        ("wave", knob(0.5, 0.07, 0.38, 0.62, 0.5, 0.19, 0.115, 0.115, shoulder=0.025)),
        ("lean", lean),
        ("lean_mirrored", mirrored(lean)),
        ("offset", offset),
        ("offset_mirrored", mirrored(offset)),
    ]


def to_json(out):
    """One point per line: short enough to review, stable to diff."""
    lines = ['{', ' "version": 1,', ' "presets": [']
    for n, preset in enumerate(out):
        lines.append('  {')
        lines.append(f'   "name": {json.dumps(preset["name"])},')
        lines.append('   "points": [')
        pts = preset["points"]
        for i, p in enumerate(pts):
            comma = "," if i + 1 < len(pts) else ""
            lines.append('    ' + json.dumps(p, separators=(", ", ": ")) + comma)
        lines.append('   ],')
        lines.append('   "segmentsLength": ' + json.dumps(preset["segmentsLength"]))
        lines.append('  }' + ("," if n + 1 < len(out) else ""))
    lines += [' ]', '}', '']
    return "\n".join(lines)


def main():
    repo = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        repo, "assets", "puzzle", "edge_presets.json")
    out = []
    for name, pts in presets():
        check(name, pts)
        out.append({"name": name, "points": pts, "segmentsLength": segment_lengths(pts)})
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(to_json(out))
    print(f"wrote {len(out)} edge presets to {out_path}")


if __name__ == "__main__":
    main()
