#!/usr/bin/env python3
"""Writes assets/localization/common.json: the "Common" string table, keyed by the English texts.

The keys are listed in KEYS (a screen that shows a new text adds its English text there). The
translations live in translations/<Language>.json, one file per language, key -> text; English.json
holds only the English texts that differ from their key (plural forms). A key a language lacks
carries the English text, so the table stays complete, and is reported by --missing.

A text that shows a count uses a plural block: "{0,plural,one{# piece} other{# pieces}}" (the forms
zero, one, two, few, many and other, by the language's rules; # is the count).

Run from anywhere:
  python3 tools/localization/make_tables.py            # write the table
  python3 tools/localization/make_tables.py --missing  # list "<Language>: <key>" lacking a text;
                                                       # exits 1 when any is missing
"""
import json
import os
import sys

LANGUAGES = [
    "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "French",
    "German", "Spanish", "Russian", "Portuguese", "Italian", "Arabic", "Thai", "Vietnamese",
    "Turkish", "Polish", "Dutch", "Swedish", "Norwegian", "Danish", "Finnish", "Czech",
    "Hungarian", "Romanian", "Greek", "Hebrew", "Hindi", "Malay", "Indonesian", "Ukrainian",
    "Spanish_s", "Portuguese_p",
]

# The keys the screens look up in "Common" (the English text is the key).
KEYS = [
    "Play",
    "Continue",
    "Collections",
    "Please unlock this collection first",
    "Picture saved in album",
    "Failed to save, please try again",
    "An error occurred, Please try again",
    "Not enough stars, Complete puzzles to earn more",
    "Do you like {0}?",
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
    "Daily",
    "Today",
    "Home",
    "My Puzzles",
    "All categories",
    "Loading pictures...",
    "Loading more...",
    "NEW",
    "FREE",
    "Locked",
    "Completed",
    "Unlock for",
    "In progress",
    "Finished",
    "No puzzles in progress yet",
    "No finished puzzles yet",
    "No collections unlocked yet",
    "Start a puzzle",
    "Get collections",
    "Settings",
    "Music & sounds",
    "Vibration",
    "Language",
    "Privacy Policy",
    "Terms of Use",
    "Tap a star to rate us",
    "OK",
    "Jigsaw puzzles",
    "Play next",
    "More pictures",
    "Hint",
    "Clear",
    "Edge",
    "View",
    "Theme",
    "AD",
    "+{0} hints",
    "{0} pieces",
    "{0}%",
    "Save",
    "Share",
    "Good!",
    "Excellent!",
    "Great!",
    "Well done!",
    "Start again?",
    "Your saved progress on this picture will be lost.",
    "Restart",
    "Cancel",
    "Daily reward",
    "Puzzle complete!",
    "Claim",
    "x3",
    "Free stars",
    "Watch ad",
    # The built-in catalogue.
    "Categories",
    "Continue Playing",
    "Pick a Puzzle",
    "Next",
    "Load Game?",
    "Yes",
    "No",
    "Close",
    "Sticky Puzzle",
    "Rotate Puzzle",
    "Shuffle Pieces",
    "When the puzzle piece is placed in the correct location, it won't need a neighbor to snap to the board.",
    "Rotates puzzle pieces when you click on them.",
]

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def load_translations():
    translations = {}
    for language in LANGUAGES:
        path = os.path.join(HERE, "translations", language + ".json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as source:
                translations[language] = json.load(source)
        else:
            translations[language] = {}
    return translations


def missing(translations):
    out = []
    for language in LANGUAGES[1:]:
        for key in KEYS:
            if key not in translations[language]:
                out.append((language, key))
    return out


def main():
    translations = load_translations()
    if "--missing" in sys.argv[1:]:
        gaps = missing(translations)
        for language, key in gaps:
            print(language + ": " + key)
        return 1 if gaps else 0
    items = []
    for key in KEYS:
        english = translations["English"].get(key, key)
        values = {}
        for language in LANGUAGES:
            values[language] = translations[language].get(key, english)
        items.append({"key": key, "values": values})
    table = {"category": "Common", "items": items}
    path = os.path.join(ROOT, "assets", "localization", "common.json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(table, out, ensure_ascii=False, indent=1)
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
