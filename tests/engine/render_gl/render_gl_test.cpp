/*
 * Draws, blits and uploads on a real GL context and compares the pixels read back. Most draws
 * start from PixelSpace, which returns a list with target, camera and clear already recorded; the
 * test adds its meshes, executes the list and calls ReadPixels. Meshes are placed with y pointing
 * up while readbacks have their top row first, so expected rows are flipped against vertex
 * positions. Pictures and steps shared with the null device tests keep the inputs of both the
 * same.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/command_list.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_test_images.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "support/gl_test.h"

namespace engine {
namespace {

class GlRender : public testing_gl::GlTest<32, 16> {
 protected:
  // Makes one world unit equal one pixel with the origin at the target's lower left. The handle
  // must be live, because the projection is taken from its size. Meshes at z = 0 end up at
  // distance 1, inside the range 0.1 to 2.
  static CommandList PixelSpace(Handle<RenderTexture> target, Color clear) {
    CommandList list;
    list.SetRenderTarget(target);
    list.SetViewMatrix(Matrix4x4::TRS({0, 0, -1}, Quaternion::Identity(), {1, 1, 1}));
    list.SetOrtho(0, static_cast<float>(target->Width()), 0, static_cast<float>(target->Height()),
                  0.1f, 2);
    list.ClearColor(clear);
    return list;
  }
};

using testing_render::Checker2x2;
using testing_render::ClearedBackBuffer;
using testing_render::Counting5x3;
using testing_render::RampBlitAcrossFour;

// The two triangles share the diagonal from corner 0 to corner 2. V is 1 at the upper corners,
// which puts the picture's top row on top.
Mesh Quad(float size, Color32 color) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
  mesh.SetUVs(0, std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh.SetColors({color, color, color, color});
  mesh.SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST_F(GlRender, TriangleIntoRgbaAndSingleChannelTargets) {
  // The lower-left half of an 8 x 8 target; readback rows are top first, so the triangle
  // covers the bottom-left of the image.
  Mesh triangle;
  triangle.SetVertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}});
  triangle.SetColors({{255, 128, 0, 255}, {255, 128, 0, 255}, {255, 128, 0, 255}});
  triangle.SetIndices({0, 1, 2});
  struct Case {
    TextureFormat format;
    Color32 inside;
    Color32 outside;
  };
  // The clear colour 0.2, 0, 0.4 is stored as 51, 0, 102. The R8 target keeps only the red of
  // either colour and reads back with green and blue 0 and alpha 255.
  for (const Case& c : {Case{TextureFormat::RGBA8, {255, 128, 0, 255}, {51, 0, 102, 255}},
                        Case{TextureFormat::R8, {255, 0, 0, 255}, {51, 0, 0, 255}}}) {
    Handle<RenderTexture> rt = RenderTexture::Create(8, 8, c.format, "target");
    CommandList list = PixelSpace(rt, Color{0.2f, 0, 0.4f, 1});
    list.DrawMesh(triangle, Matrix4x4::Identity(), Material("Hidden/Color"));
    list.Execute();
    CpuImage out = ReadPixels(rt);
    ASSERT_EQ(out.channels, ChannelCount(c.format));
    // A pixel is covered when the x and y of its centre, counted from the bottom, add up to less
    // than 8: (2, 6) gives 2.5 + 1.5 = 4.
    for (auto [x, y] : {std::pair{2, 6}, {0, 2}, {0, 7}, {5, 7}})
      EXPECT_EQ(out.GetPixel(x, y), c.inside) << x << "," << y;
    // (7, 7) and (0, 0) have their centres exactly on the slanted edge, 7.5 + 0.5 = 8, and are
    // expected to stay uncovered.
    for (auto [x, y] : {std::pair{6, 2}, {7, 0}, {7, 7}, {0, 0}})
      EXPECT_EQ(out.GetPixel(x, y), c.outside) << x << "," << y;
    Texture::Destroy(rt);
  }
}

TEST_F(GlRender, TexturedQuadThroughUiDefault) {
  Handle<Texture> checker = CreateTextureFromImage(Checker2x2(), "checker");
  checker->SetFilter(TextureFilter::Point);
  Handle<RenderTexture> rt = RenderTexture::Create(4, 4, TextureFormat::RGBA8, "ui");
  Mesh quad = Quad(4, {255, 255, 255, 255});
  Material ui("UI/Default");
  ui.SetMainTexture(checker);
  CommandList list = PixelSpace(rt, Color{0, 0, 0, 1});
  list.DrawMesh(quad, Matrix4x4::Identity(), ui);
  list.Execute();
  CpuImage out = ReadPixels(rt);
  EXPECT_EQ(out.GetPixel(0, 0), (Color32{255, 0, 0, 255}));  // the image's top left, on top
  EXPECT_EQ(out.GetPixel(3, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(out.GetPixel(1, 3), (Color32{0, 0, 255, 255}));
  // Half-transparent white over black blends to mid grey and stays opaque.
  Color32 blended = out.GetPixel(3, 3);
  EXPECT_NEAR(blended.r, 128, 1);
  EXPECT_NEAR(blended.g, 128, 1);
  // Alpha needs a blend factor of its own: weighted like the colour it would come out near 0.5 *
  // 0.5 + 0.5 = 0.75, about 191 instead of 255.
  EXPECT_EQ(blended.a, 255);

  // Vertex colour tints the texture; no texture set samples white.
  Mesh tinted = Quad(4, {0, 255, 0, 255});
  // This list clears the target again, so the checker drawn before cannot show through the tint.
  CommandList second = PixelSpace(rt, Color{0, 0, 0, 1});
  second.DrawMesh(tinted, Matrix4x4::Identity(), Material("UI/Default"));
  second.Execute();
  EXPECT_EQ(ReadPixels(rt).GetPixel(2, 2), (Color32{0, 255, 0, 255}));
}

TEST_F(GlRender, PlainBlitMatchesTheNullDevice) {
  Handle<Texture> checker = CreateTextureFromImage(Checker2x2(), "checker");
  checker->SetFilter(TextureFilter::Point);
  Handle<RenderTexture> big = RenderTexture::Create(4, 4, TextureFormat::RGBA8, "big");
  Blit(checker, big);
  CpuImage expected(4, 4, 4);
  // The expected picture is computed on the CPU, and the GL result must match it byte for byte.
  StretchBlit(Checker2x2(), expected, false, false);
  EXPECT_EQ(ReadPixels(big), expected);

  Handle<RenderTexture> mask = RenderTexture::Create(2, 2, TextureFormat::R8, "mask");
  Blit(checker, mask);
  EXPECT_EQ(ReadPixels(mask).bytes, (std::vector<uint8_t>{255, 0, 0, 255}));

  CpuImage out = RampBlitAcrossFour();
  const int want[4] = {0, 50, 150, 200};
  for (int x = 0; x < 4; ++x)
    EXPECT_NEAR(out.GetPixel(x, 0).r, want[x], 1) << x;

  // A temporary round trip through a material, as the mask blur does.
  Handle<RenderTexture> temp = RenderTexture::GetTemporary(big->Desc());
  Material copy("Hidden/BlitCopy");
  Blit(big, temp, &copy);
  Handle<RenderTexture> back = RenderTexture::Create(4, 4, TextureFormat::RGBA8, "back");
  Blit(temp, back, &copy);
  RenderTexture::ReleaseTemporary(temp);
  EXPECT_EQ(ReadPixels(back), expected);
}

TEST_F(GlRender, DecodeUploadReadback) {
  for (int channels : {1, 3, 4}) {
    // Rows of 5 pixels take 5 or 15 bytes with one or three channels. Neither is a multiple of 4,
    // GL's default row alignment, so an upload or readback that assumed padding would shift the
    // rows.
    CpuImage img = Counting5x3(channels, 41, 7);
    std::optional<CpuImage> decoded = DecodeImage(EncodePng(img));
    ASSERT_TRUE(decoded.has_value());
    Handle<Texture> tex = CreateTextureFromImage(*decoded, "picture");
    ASSERT_TRUE(tex);
    EXPECT_EQ(ReadPixels(tex), img) << channels;
  }
}

TEST_F(GlRender, BackBufferClearAndRead) {
  CpuImage out = ClearedBackBuffer(Color{0.2f, 0.4f, 0.6f, 1});
  ASSERT_EQ(out.width, 32);
  ASSERT_EQ(out.height, 16);
  EXPECT_EQ(out.GetPixel(31, 15), (Color32{51, 102, 153, 255}));
}

TEST_F(GlRender, BrokenShaderIsLoggedOnceAndSkipped) {
  // The vertex shader is valid, so the error has to come from the fragment stage.
  Shader::Register("Test/Broken", "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }",
                   "#version 300 es\nthis is not glsl", BlendMode::Opaque);
  Handle<RenderTexture> rt = RenderTexture::Create(2, 2, TextureFormat::RGBA8, "rt");
  Mesh quad = Quad(2, {255, 255, 255, 255});
  LogCapture log;
  CommandList list = PixelSpace(rt, Color{0, 0, 0, 1});
  list.DrawMesh(quad, Matrix4x4::Identity(), Material("Test/Broken"));
  // The same draw again: the failure must be remembered, so that the second attempt adds no
  // further error.
  list.DrawMesh(quad, Matrix4x4::Identity(), Material("Test/Broken"));
  list.Execute();
  auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Only the start of the message is compared, because the compiler text after it depends on the
  // driver.
  EXPECT_EQ(errors[0].rfind("Shader \"Test/Broken\": fragment shader does not compile: ", 0), 0u)
      << errors[0];
  // Black means the clear still ran and the white quad was skipped.
  EXPECT_EQ(ReadPixels(rt).GetPixel(0, 0), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
