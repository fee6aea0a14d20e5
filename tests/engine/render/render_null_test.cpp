/*
 * Runs the render layer against NullDevice, which records mesh draws instead of rasterising them,
 * while clears, plain blits and readbacks still give real pixels to compare. The fixture installs
 * a fresh device for each of its tests; a test then creates textures through handles, records a
 * CommandList, executes it and checks the draw records, the pixels read back or the captured log
 * texts. The active render target is shared state: Execute changes it, and a later list that names
 * no target draws into it. The codec, shader registry and material value tests at the end install
 * no device.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/command_list.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/null_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "render_test_images.h"

namespace engine {
namespace {

// Each test starts with its own device and no textures left from the one before, which the exact
// live counts below rely on.
class NullRender : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<NullDevice>();
    // The raw pointer has to be taken before the move, which leaves `device` empty. It only
    // observes the device and must not be used after TearDown.
    device_ = device.get();
    SetDevice(std::move(device));
  }
  void TearDown() override {
    // The order matters: the active target is dropped first, the textures are destroyed while a
    // device is still installed, and the device goes last.
    RenderTexture::SetActive(nullptr);
    Texture::DestroyAll();
    SetDevice(nullptr);
  }
  NullDevice* device_ = nullptr;
};

using testing_render::Checker2x2;
using testing_render::ClearedBackBuffer;
using testing_render::Counting5x3;
using testing_render::RampBlitAcrossFour;

// Three vertices and three indices, so the highest valid index is 2 and a matching colour array
// has three entries. The tests of skipped draws break one of these at a time.
Mesh Triangle() {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh.SetIndices({0, 1, 2});
  return mesh;
}

TEST_F(NullRender, DestroyedTextureHandlesResolveToNull) {
  Handle<Texture> tex = Texture::Create(4, 4, TextureFormat::RGBA8, "a");
  Handle<RenderTexture> rt = RenderTexture::Create(8, 8, TextureFormat::R8, "mask");
  // The same render texture seen through a base-class handle. Destroying it through this one must
  // also clear `rt`, because both name one object.
  Handle<Texture> rtAsTexture = rt;
  Material material("UI/Default");
  material.SetMainTexture(tex);
  ASSERT_TRUE(tex && rt && rtAsTexture);
  EXPECT_EQ(material.MainTexture(), tex.Get());
  // Render textures are counted together with plain textures: one of each gives 2, and the extra
  // handle adds nothing.
  EXPECT_EQ(Texture::LiveCount(), 2u);

  Texture::Destroy(tex);
  Texture::Destroy(rtAsTexture);
  EXPECT_FALSE(tex);
  EXPECT_FALSE(rt);
  // The material holds a handle rather than a pointer, so it finds the texture gone without having
  // been told.
  EXPECT_EQ(material.MainTexture(), nullptr);
  EXPECT_EQ(Texture::LiveCount(), 0u);
  Texture::Destroy(tex);  // a second destroy is harmless

  // A new texture reuses the slot but never answers an old handle.
  Handle<Texture> next = Texture::Create(1, 1, TextureFormat::RGB8, "b");
  EXPECT_TRUE(next);
  EXPECT_FALSE(tex);

  LogCapture log;
  // A zero or negative side gives a null handle and a logged error instead of a texture. The text
  // names the concrete class, so the two cases read differently.
  EXPECT_FALSE(Texture::Create(0, 4, TextureFormat::RGBA8, "empty"));
  EXPECT_FALSE(RenderTexture::Create(4, -1, TextureFormat::RGBA8, "neg"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture \"empty\": invalid size 0x4"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RenderTexture \"neg\": invalid size 4x-1"));
}

TEST_F(NullRender, SetPixelsChecksSizeAndConvertsChannels) {
  Handle<Texture> tex = Texture::Create(2, 2, TextureFormat::R8, "grey");
  LogCapture log;
  // A picture of the wrong size is refused as a whole rather than cropped or stretched.
  EXPECT_FALSE(tex->SetPixels(CpuImage(3, 2, 1)));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Texture \"grey\": SetPixels with a 3x2 image on a 2x2 texture"));
  ASSERT_TRUE(tex->SetPixels(Checker2x2()));
  CpuImage back = tex->GetPixels();
  ASSERT_EQ(back.channels, 1);
  // An R8 texture keeps only red: the checker's red, green, blue and white pixels become 255, 0,
  // 0, 255. Reading a pixel back fills green and blue with 0 and alpha with 255, so the white
  // pixel's alpha of 128 is lost.
  EXPECT_EQ(back.bytes, (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(back.GetPixel(1, 1), (Color32{255, 0, 0, 255}));
}

// Temporaries come from a pool matched by size and format. Releasing one marks it idle but keeps
// it alive, so old handles still resolve until ReleaseUnusedTemporaries destroys the idle ones.
TEST_F(NullRender, TemporariesAreReusedByDescriptionAndReleased) {
  const RenderTextureDesc a{16, 8, TextureFormat::R8};
  const RenderTextureDesc b{16, 8, TextureFormat::RGBA8};
  Handle<RenderTexture> t1 = RenderTexture::GetTemporary(a);
  Handle<RenderTexture> t2 = RenderTexture::GetTemporary(a);
  ASSERT_TRUE(t1 && t2);
  EXPECT_NE(t1.Get(), t2.Get());  // both in use: no sharing
  EXPECT_TRUE(t1->IsTemporary());

  RenderTexture::ReleaseTemporary(t1);
  EXPECT_TRUE(t1);                                            // kept alive by the pool
  // The handle is not kept, yet this texture stays in use because nothing releases it. It is the
  // third entry in the live list further down.
  EXPECT_NE(RenderTexture::GetTemporary(b).Get(), t1.Get());  // other description
  Handle<RenderTexture> again = RenderTexture::GetTemporary(a);
  // `again` and `t1` now name the same texture, so the single release of `t1` below returns it for
  // both.
  EXPECT_EQ(again.Get(), t1.Get());

  RenderTexture::ReleaseTemporary(t1);
  RenderTexture::ReleaseTemporary(t2);
  Handle<RenderTexture> owned = RenderTexture::Create(4, 4, TextureFormat::RGBA8, "owned");
  {
    // None of the three bad releases changes the pool; each only warns. `t1` is idle by now but
    // still alive, which is why its name can be read for the expected text.
    LogCapture log;
    RenderTexture::ReleaseTemporary(t1);
    RenderTexture::ReleaseTemporary(owned);
    RenderTexture::ReleaseTemporary({});
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  Format("ReleaseTemporary: \"{0}\" was already released", t1->Name()),
                  "ReleaseTemporary: \"owned\" is not a temporary render texture",
                  "ReleaseTemporary: the render texture is gone"}));
  }

  auto live = RenderTexture::EnumerateLive();
  // Four are alive, listed in order of creation: `t1`, `t2`, the one with description b, and
  // "owned". Only the first two are idle.
  ASSERT_EQ(live.size(), 4u);
  EXPECT_EQ(live[0].name, t1->Name());
  EXPECT_EQ(live[0].width, 16);
  EXPECT_EQ(live[0].height, 8);
  EXPECT_TRUE(live[0].keptAlive);
  EXPECT_TRUE(live[1].keptAlive);
  EXPECT_FALSE(live[2].keptAlive);  // description b, still held
  EXPECT_FALSE(live[3].keptAlive);
  EXPECT_EQ(live[3].name, "owned");

  RenderTexture::ReleaseUnusedTemporaries();
  EXPECT_FALSE(t1);
  EXPECT_FALSE(t2);
  // 4 - 2 = 2: the temporary still in use and the texture made with Create both survive the purge.
  EXPECT_EQ(RenderTexture::EnumerateLive().size(), 2u);
}

TEST_F(NullRender, ActiveTargetIsSavedAndRestoredAroundACommandList) {
  Handle<RenderTexture> saved = RenderTexture::Create(4, 4, TextureFormat::RGBA8, "saved");
  Handle<RenderTexture> tile = RenderTexture::Create(4, 4, TextureFormat::R8, "tile");
  EXPECT_EQ(RenderTexture::Active(), nullptr);  // back buffer
  RenderTexture::SetActive(saved);

  // Execute does not put the previous target back, so a caller who needs it must remember it first
  // and set it again afterwards.
  RenderTexture* remembered = RenderTexture::Active();
  CommandList list;
  list.SetRenderTarget(tile);
  list.ClearColor(Color::White());
  list.Execute();
  EXPECT_EQ(RenderTexture::Active(), tile.Get());
  RenderTexture::SetActive(remembered);
  EXPECT_EQ(RenderTexture::Active(), saved.Get());

  // Without SetRenderTarget, commands go to the active target.
  CommandList clearOnly;
  clearOnly.ClearColor(Color{0, 0.2f, 0, 1});
  clearOnly.Execute();
  // 0.2 * 255 = 51, found in `saved` because it was the active target when the list ran.
  EXPECT_EQ(ReadPixels(saved).GetPixel(3, 3), (Color32{0, 51, 0, 255}));

  Texture::Destroy(saved);
  // Destroying the active target makes the back buffer active again, so no stale pointer is left
  // to draw into.
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(NullRender, CommandListRecordsDrawsWithTheirMatrices) {
  Handle<RenderTexture> tile = RenderTexture::Create(8, 4, TextureFormat::R8, "tile");
  Handle<Texture> picture = Texture::Create(2, 2, TextureFormat::RGBA8, "picture");
  Handle<Texture> mask = Texture::Create(2, 2, TextureFormat::R8, "mask");
  Mesh mesh = Triangle();
  Material material("Hidden/Color");
  // The mask is set before the main texture on purpose: the record lists "picture" first, which
  // shows that its order does not follow the calls.
  material.SetTexture("_MaskTex", mask);
  material.SetMainTexture(picture);

  // The mesh lies at z = 0 and the view moves it to -1, a distance of 1 that falls between the
  // near plane 0.1 and the far plane 2.
  Matrix4x4 view = Matrix4x4::TRS({0, 0, -1}, Quaternion::Identity(), {1, 1, 1});
  Matrix4x4 model = Matrix4x4::TRS({2, 0, 0}, Quaternion::Identity(), {1, 1, 1});
  CommandList list;
  list.SetRenderTarget(tile);
  list.SetViewMatrix(view);
  list.SetOrtho(0, 8, 0, 4, 0.1f, 2);
  list.ClearColor(Color{0.2f, 0, 0, 1});
  list.DrawMesh(mesh, model, material);
  list.SetRenderTarget(nullptr);
  // This material is a temporary that dies at the end of the statement, before Execute runs, so
  // the list must keep what it needs from it.
  list.DrawMesh(mesh, Matrix4x4::Identity(), Material("UI/Default"));
  list.Execute();

  ASSERT_EQ(device_->Draws().size(), 2u);
  // Texture names in parameter name order: "_MainTex" before "_MaskTex".
  EXPECT_EQ(device_->Draws()[0], (DrawRecord{"tile", 3, 3, "Hidden/Color", {"picture", "mask"}}));
  // An empty target name stands for the back buffer, and a material without textures gives an
  // empty list.
  EXPECT_EQ(device_->Draws()[1], (DrawRecord{"", 3, 3, "UI/Default", {}}));
  Vector3 p = device_->DrawMatrices()[0].MultiplyPoint({0, 4, 0});  // model x + 2 -> (2, 4)
  // The projection spans 0 to 8 across and 0 to 4 up, so x = 2 becomes 2 / 8 * 2 - 1 = -0.5 and y
  // = 4 becomes 1.
  EXPECT_NEAR(p.x, -0.5f, 1e-6f);
  EXPECT_NEAR(p.y, 1.0f, 1e-6f);
  CpuImage tilePixels = ReadPixels(tile);
  // 8 x 4 pixels of one byte make 32, all still at the clear value 0.2 * 255 = 51: the recorded
  // draw left no pixels.
  EXPECT_EQ(tilePixels.bytes, std::vector<uint8_t>(32, 51));
}

TEST_F(NullRender, CommandListSkipsDrawsThatCannotRun) {
  Handle<RenderTexture> tile = RenderTexture::Create(4, 4, TextureFormat::R8, "tile");
  Mesh badIndex = Triangle();
  badIndex.SetIndices({0, 1, 3});
  Mesh badColours = Triangle();
  badColours.SetColors({{}, {}});
  Mesh good = Triangle();

  CommandList list;
  list.SetRenderTarget(tile);
  list.DrawMesh(badIndex, Matrix4x4::Identity(), Material("UI/Default"));
  list.DrawMesh(badColours, Matrix4x4::Identity(), Material("UI/Default"));
  list.DrawMesh(good, Matrix4x4::Identity(), Material("Nope/Missing"));
  // The target dies after recording but before Execute. The list then ends with that one error,
  // and none of its three faulty draws is reported.
  Texture::Destroy(tile);
  LogCapture log;
  list.Execute();
  EXPECT_TRUE(device_->Draws().empty());
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"CommandList: the render target is gone"}));

  // With no target set this list goes to the active one, the back buffer, so each draw is now
  // checked on its own. A skipped draw does not stop those after it.
  CommandList second;
  second.DrawMesh(badIndex, Matrix4x4::Identity(), Material("UI/Default"));
  second.DrawMesh(badColours, Matrix4x4::Identity(), Material("UI/Default"));
  second.DrawMesh(good, Matrix4x4::Identity(), Material("Nope/Missing"));
  // Drops the first list's error, since the check below compares the complete list of errors.
  log.Clear();
  second.Execute();
  EXPECT_TRUE(device_->Draws().empty());
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"CommandList: mesh not drawn: index 3 past 3 vertices",
                                      "CommandList: mesh not drawn: 2 colours for 3 vertices",
                                      "Shader \"Nope/Missing\" not found"}));
}

TEST_F(NullRender, BlitStretchesAndReadsBackTopRowFirst) {
  Handle<Texture> src = CreateTextureFromImage(Checker2x2(), "checker");
  // Point filtering turns each source pixel into a plain 2 x 2 block, so (1, 1) is still red and
  // (2, 2) is already the half-transparent white.
  src->SetFilter(TextureFilter::Point);
  Handle<RenderTexture> big = RenderTexture::Create(4, 4, TextureFormat::RGBA8, "big");
  Blit(src, big);
  CpuImage out = ReadPixels(big);
  EXPECT_EQ(out.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(out.GetPixel(1, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(out.GetPixel(3, 0), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(out.GetPixel(0, 3), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(out.GetPixel(2, 2), (Color32{255, 255, 255, 128}));

  // Bilinear across a 2 x 1 ramp: pixel centres at 1/8, 3/8, 5/8, 7/8.
  CpuImage wideOut = RampBlitAcrossFour();
  std::vector<uint8_t> reds;
  for (int x = 0; x < 4; ++x)
    reds.push_back(wideOut.GetPixel(x, 0).r);
  // In source pixels the centres lie at -0.25, 0.25, 0.75 and 1.25. The outer two clamp to the
  // ends, 0 and 200, and the inner two give 0.25 * 200 = 50 and 0.75 * 200 = 150.
  EXPECT_EQ(reds, (std::vector<uint8_t>{0, 50, 150, 200}));
  EXPECT_EQ(wideOut.GetPixel(1, 0), (Color32{50, 0, 0, 255}));  // one channel reads as red

  // Into a single-channel target only red survives.
  Handle<RenderTexture> mask = RenderTexture::Create(2, 2, TextureFormat::R8, "mask");
  Blit(src, mask);
  EXPECT_EQ(ReadPixels(mask).bytes, (std::vector<uint8_t>{255, 0, 0, 255}));

  LogCapture log;
  Blit(*big, big.Get());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Blit: \"big\" is both source and target"));
  Handle<RenderTexture> gone = RenderTexture::Create(2, 2, TextureFormat::R8, "gone");
  Texture::Destroy(gone);
  // A handle whose texture was destroyed is an error here; it does not fall back to the back
  // buffer.
  Blit(src, gone);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Blit: the target render texture is gone"));
  // Blits without a material are never recorded as draws, whether they succeed or fail.
  EXPECT_TRUE(device_->Draws().empty());
}

TEST_F(NullRender, MaterialBlitRecordsAndCopies) {
  Handle<Texture> src = CreateTextureFromImage(Checker2x2(), "checker");
  src->SetFilter(TextureFilter::Point);
  Handle<RenderTexture> temp = RenderTexture::GetTemporary({2, 2, TextureFormat::RGBA8});
  Material blur("Tesselon/Blur");
  blur.SetFloat("_BlurX", 0.01f);
  Blit(src, temp, &blur);
  ASSERT_EQ(device_->Draws().size(), 1u);
  // A blit with a material is recorded as a quad of 4 vertices and 6 indices, with the source as
  // its texture. The null device runs no shader, so the blur leaves the pixels equal to the
  // source.
  EXPECT_EQ(device_->Draws()[0], (DrawRecord{temp->Name(), 4, 6, "Tesselon/Blur", {"checker"}}));
  EXPECT_EQ(ReadPixels(temp), Checker2x2());
  EXPECT_EQ(blur.MainTexture(), nullptr);  // the caller's material is left as it was
}

TEST_F(NullRender, BackBufferClearAndRead) {
  device_->SetBackBufferSize(3, 2);
  CpuImage back = ClearedBackBuffer(Color{1, 0.2f, 0, 0});
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  // The last pixel of the 3 x 2 buffer shows that the new size is in use. Alpha 0 is stored as
  // given, not forced to opaque.
  EXPECT_EQ(back.GetPixel(2, 1), (Color32{255, 51, 0, 0}));
}

TEST(ImageCodec, DecodeFailsOnBytesThatAreNoImage) {
  const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_FALSE(DecodeImage(garbage).has_value());
  EXPECT_FALSE(DecodeImage({}).has_value());
  std::vector<uint8_t> png = EncodePng(Checker2x2());
  ASSERT_FALSE(png.empty());
  // The half that remains still starts like a real PNG, so the decoder has to notice the missing
  // end instead of returning a partial picture.
  png.resize(png.size() / 2);  // a torn download
  EXPECT_FALSE(DecodeImage(png).has_value());
  EXPECT_TRUE(EncodePng(CpuImage{}).empty());
}

TEST(ImageCodec, PngRoundTripIsExactForEveryChannelCount) {
  for (int channels : {1, 3, 4}) {
    // With step 37 the bytes run 0, 37, 74 and so on, wrapping at byte 7: 259 - 256 = 3. The
    // comparison includes the channel count, so a grey picture must not come back as RGB.
    CpuImage img = Counting5x3(channels, 37, 0);
    std::optional<CpuImage> back = DecodeImage(EncodePng(img));
    ASSERT_TRUE(back.has_value()) << channels;
    EXPECT_EQ(*back, img) << channels;
  }
}

TEST(ImageCodec, JpegRoundTripStaysClose) {
  CpuImage img(16, 16, 3);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      img.SetPixel(x, y, {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 128, 255});
  std::optional<CpuImage> back = DecodeImage(EncodeJpeg(img, 95));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->width, 16);
  ASSERT_EQ(back->height, 16);
  // Size and channels are asserted first because the loop below indexes both byte arrays with one
  // counter, up to 16 * 16 * 3 = 768.
  ASSERT_EQ(back->channels, 3);
  int worst = 0;
  for (size_t i = 0; i < img.bytes.size(); ++i)
    worst = std::max(worst, std::abs(int(img.bytes[i]) - int(back->bytes[i])));
  // JPEG is lossy, so the largest difference of any single byte is bounded instead of asking for
  // equality.
  EXPECT_LE(worst, 12);
}

TEST(ShaderRegistry, UniformsComeFromTheSourcesDeclarations) {
  // Uniforms are listed in order of first appearance. Precision words and extra spaces are
  // skipped, the word in the comment is no declaration, and the second `_BlurX` adds no entry.
  EXPECT_EQ(ParseUniforms("uniform mat4 u_MVP;\nuniform highp float _BlurX; // uniforms\n"
                          "uniform  lowp  sampler2D _MainTex ;\nuniform vec4 _Color;"
                          "uniform float _BlurX;"),
            (std::vector<ShaderUniform>{{"u_MVP", UniformType::Mat4},
                                        {"_BlurX", UniformType::Float},
                                        {"_MainTex", UniformType::Sampler2D},
                                        {"_Color", UniformType::Vec4}}));
  const Shader* ui = Shader::Find("UI/Default");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Blend(), BlendMode::Alpha);
  EXPECT_EQ(ui->Uniforms(), (std::vector<ShaderUniform>{{"u_MVP", UniformType::Mat4},
                                                        {"_MainTex", UniformType::Sampler2D}}));
  ASSERT_NE(Shader::Find("Hidden/BlitCopy"), nullptr);

  // Registering again replaces in place, with a new version.
  const Shader& first = Shader::Register("Test/Swap", "a", "b", BlendMode::Opaque);
  // The number must be copied before registering again: `first` and `second` are the same object,
  // so `first` would then report the new version.
  const uint64_t v1 = first.Version();
  const Shader& second =
      Shader::Register("Test/Swap", "c", "uniform float x;", BlendMode::Additive);
  EXPECT_EQ(&first, &second);
  EXPECT_NE(second.Version(), v1);
  EXPECT_EQ(second.Uniforms(), (std::vector<ShaderUniform>{{"x", UniformType::Float}}));
}

TEST(MaterialValues, CopyIsIndependentAndUnsetValuesReadAsDefaults) {
  Material a("Tesselon/Default");
  a.SetFloat("_EffectSize", 0.5f);
  a.SetColor("_Color", {1, 0, 0, 1});
  Material b = a;
  b.SetFloat("_EffectSize", 2.0f);
  b.SetVector("_EffectStrength", {0.3f, 0.3f, 0.3f, 0.3f});
  EXPECT_EQ(a.GetFloat("_EffectSize"), 0.5f);
  EXPECT_FALSE(a.HasVector("_EffectStrength"));
  EXPECT_EQ(b.GetColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(b.ShaderName(), "Tesselon/Default");
  // An unset float reads as 0 but an unset vector as all ones, and neither read is an error.
  EXPECT_EQ(a.GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(a.GetVector("_Missing"), (Vector4{1, 1, 1, 1}));
}

}  // namespace
}  // namespace engine
