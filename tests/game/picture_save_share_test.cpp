/*
 * Tests the readable 1024 x 1024 copy of a picture and the two ways it leaves the game, into the
 * gallery and through the share sheet. Fakes replace the global gallery and share sheet, and
 * toasts are collected through a hook. A save is finished only when the gallery reports on a later
 * frame, so its copy and its toast wait for AdvanceFrame, while a share writes its file and frees
 * its copy within the call. Live texture counts taken around these steps show that no copy is left
 * behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_folder.h"
#include "engine/platform/gallery_fake.h"
#include "engine/platform/share_sheet_fake.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_texture.h"
#include "game/picture_save_share.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};

// A w x h picture, left half red and right half blue.
engine::Handle<engine::Texture> Picture(int w, int h) {
  engine::CpuImage image(w, h, 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.SetPixel(x, y, x < w / 2 ? kRed : kBlue);
  return engine::CreateTextureFromImage(image, "picture");
}

class PictureSaveShareTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    // The engine takes ownership of the fake, and the raw pointer is kept to script and inspect
    // it. SetGallery returns the gallery that was installed before, which TearDown puts back.
    auto g = std::make_unique<engine::FakeGallery>();
    gallery = g.get();
    previousGallery = engine::SetGallery(std::move(g));
    auto s = std::make_unique<engine::FakeShareSheet>();
    sheet = s.get();
    previousSheet = engine::SetShareSheet(std::move(s));
    PictureSaveShare::SetToastHook([this](const std::string& text) { toasts.push_back(text); });
    // A baseline rather than zero, since textures from elsewhere may be alive; the tests compare
    // only the difference.
    liveBefore = Live();
  }
  void TearDown() override {
    // The hook captured this fixture, so it is cleared while the fixture still exists.
    PictureSaveShare::SetToastHook({});
    // Putting the previous service back returns the fake, which is destroyed at once; `gallery`,
    // and `sheet` after the next line, must not be used from then on.
    engine::SetGallery(std::move(previousGallery));
    engine::SetShareSheet(std::move(previousSheet));
    engine::RenderTexture::ReleaseUnusedTemporaries();
    TempDataFolderTest::TearDown();
  }

  engine::FakeGallery* gallery = nullptr;
  engine::FakeShareSheet* sheet = nullptr;
  std::unique_ptr<engine::GalleryFacility> previousGallery;
  std::unique_ptr<engine::ShareSheetService> previousSheet;
  // Live textures besides the pooled temporaries, which the pool keeps on purpose.
  static size_t Live() {
    engine::RenderTexture::ReleaseUnusedTemporaries();
    return engine::Texture::LiveCount();
  }

  std::vector<std::string> toasts;
  size_t liveBefore = 0;
  // Being a member, it exists before SetUp runs, so messages logged during set-up are captured
  // too.
  engine::LogCapture log;
};

TEST_F(PictureSaveShareTest, ReadableCopyStretchesAnyPictureTo1024Square) {
  // Wide, tall and larger than the target. The proportions are not kept: 64 x 16 grows 16 times in
  // width and 64 times in height.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{64, 16}, {8, 200}, {2048, 2048}}) {
    engine::Handle<engine::Texture> src = Picture(w, h);
    engine::RenderTexture* activeBefore = engine::RenderTexture::Active();
    engine::Handle<engine::Texture> copy = PictureSaveShare::ConvertToReadableTexture2D(src);
    ASSERT_NE(copy.Get(), nullptr) << w << "x" << h;
    // The conversion has to put back the render target that was active before it, or later drawing
    // would go to the wrong texture.
    EXPECT_EQ(engine::RenderTexture::Active(), activeBefore);
    EXPECT_EQ(copy.Get()->Width(), 1024);
    EXPECT_EQ(copy.Get()->Height(), 1024);
    EXPECT_EQ(copy.Get()->Format(), engine::TextureFormat::RGBA8);
    EXPECT_FALSE(copy.Get()->Mipmaps());
    engine::CpuImage pixels = copy.Get()->GetPixels();
    // Both samples lie far from the colour edge at x = 512, so filtering cannot mix red and blue
    // there and an exact comparison holds. Even at a width of 8, where one source pixel covers 128
    // columns, column 100 blends only red with red.
    EXPECT_EQ(pixels.GetPixel(100, 10), kRed);
    EXPECT_EQ(pixels.GetPixel(900, 1000), kBlue);
    // The copy belongs to the caller, who must destroy it separately from the source.
    engine::Texture::Destroy(copy);
    engine::Texture::Destroy(src);
  }
}

TEST_F(PictureSaveShareTest, SaveAsksTheGalleryEachTimeAndToastsItsReport) {
  engine::Handle<engine::Texture> src = Picture(32, 32);
  // The scripted results are used in order, so the first save succeeds and the second fails, which
  // fixes the order of the toasts below.
  gallery->Queue(engine::GalleryScript::Succeed());
  gallery->Queue(engine::GalleryScript::Fail());
  PictureSaveShare::OnPicSaveClick(src, "P1");
  // The same picture and id again: a save is not skipped as a repeat, whereas a share reuses its
  // file.
  PictureSaveShare::OnPicSaveClick(src, "P1");
  ASSERT_EQ(gallery->Saves().size(), 2u);
  for (const engine::GallerySave& save : gallery->Saves()) {
    EXPECT_EQ(save.album, "Tesselon");
    EXPECT_EQ(save.fileName, "puzzle_P1.png");
    EXPECT_EQ(save.width, 1024);
    EXPECT_EQ(save.height, 1024);
  }
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(Live(), liveBefore + 3);  // the copies live until the report
  gallery->AdvanceFrame();
  EXPECT_EQ(toasts, (std::vector<std::string>{"Picture saved in album",
                                              "Failed to save, please try again"}));
  // Only the source is left of the earlier three, so the failed save released its copy just as the
  // successful one did.
  EXPECT_EQ(Live(), liveBefore + 1);
  engine::Texture::Destroy(src);
}

TEST_F(PictureSaveShareTest, NothingToSaveOrShareWithoutAPicture) {
  // An empty handle ends both actions early, but differently: saving logs a warning, while sharing
  // logs an error.
  PictureSaveShare::OnPicSaveClick({}, "P1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Have No Texture2D"));
  PictureSaveShare::OnPicShareClick({}, "P1");
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Convert Texture to readable Texture2D failed."));
  EXPECT_TRUE(gallery->Saves().empty());
  EXPECT_TRUE(sheet->Shares().empty());
  EXPECT_TRUE(toasts.empty());
  // The share folder is created before the missing picture is noticed, so it exists although
  // nothing was shared.
  EXPECT_TRUE(engine::FolderExists(engine::DataFolder::Root() / "Share"));
}

TEST_F(PictureSaveShareTest, ShareWritesTheJpegOnceAndReusesItFromEitherPlace) {
  engine::Handle<engine::Texture> chooserPicture = Picture(40, 30);
  engine::Handle<engine::Texture> boardPicture = Picture(10, 10);
  PictureSaveShare::OnPicShareClick(chooserPicture, "P9");
  std::filesystem::path path = engine::DataFolder::Root() / "Share" / "puzzle_P9.jpg";
  engine::ReadResult first = engine::ReadFile(path);
  ASSERT_TRUE(first.Ok());
  std::optional<engine::CpuImage> decoded = engine::DecodeImage(first.bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 1024);
  EXPECT_EQ(decoded->height, 1024);

  // The board's picture is another texture; the file already there is sent as it is.
  ASSERT_TRUE(engine::WriteTextFileAtomic(path, "kept"));
  // Overwriting the file with "kept" is what tells reuse from rewriting: a second export would
  // have replaced the text with JPEG bytes.
  PictureSaveShare::OnPicShareClick(boardPicture, "P9");
  EXPECT_EQ(engine::ReadFile(path).Text(), "kept");
  ASSERT_EQ(sheet->Shares().size(), 2u);
  for (const engine::ShareCall& share : sheet->Shares()) {
    EXPECT_EQ(share.path, path);
    EXPECT_EQ(share.mimeType, "image/*");
    EXPECT_EQ(share.message, "");
    EXPECT_EQ(share.title, "");
  }
  // The two are the source pictures made by this test; no frame has to pass before the share
  // copies are freed.
  EXPECT_EQ(Live(), liveBefore + 2);  // the share copies are gone
  engine::Texture::Destroy(chooserPicture);
  engine::Texture::Destroy(boardPicture);
}

TEST_F(PictureSaveShareTest, PictureIdsNeverLeaveTheAlbumOrTheShareFolder) {
  struct Case {
    std::string id, galleryName, shareName;
  };
  // Each slash or backslash becomes an underscore while dots stay, so "../../x" turns into
  // ".._.._x", one plain file name instead of a path that climbs out of the folder.
  const std::vector<Case> cases = {
      {"abc", "puzzle_abc.png", "puzzle_abc.jpg"},
      {"../../x", "puzzle_.._.._x.png", "puzzle_.._.._x.jpg"},
      {"a\\b/c", "puzzle_a_b_c.png", "puzzle_a_b_c.jpg"},
  };
  engine::Handle<engine::Texture> src = Picture(4, 4);
  for (const Case& c : cases) {
    PictureSaveShare::OnPicSaveClick(src, c.id);
    PictureSaveShare::OnPicShareClick(src, c.id);
    // back() is read right after the calls for this id, so it belongs to the current case.
    EXPECT_EQ(gallery->Saves().back().fileName, c.galleryName);
    std::filesystem::path expected = engine::DataFolder::Root() / "Share" / c.shareName;
    EXPECT_EQ(sheet->Shares().back().path, expected);
    EXPECT_TRUE(engine::FileExists(expected)) << c.id;
  }
  // Lets the pending saves report, so their copies are freed while the toast hook is still
  // installed.
  gallery->AdvanceFrame();
  engine::Texture::Destroy(src);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
