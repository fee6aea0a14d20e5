/*
 * Checks the text component as a whole, from its setters to the mesh, the atlas texture and the
 * sizes it reports to layout. Each test makes a label on a rect of known size, calls BuildMesh
 * itself, then compares the vertices or the stored arrangement with what the label claims. The
 * arrangement is read after BuildMesh, so a changed rect needs another build before it is
 * compared. The tests need real fonts and are skipped without them.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

class TextLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp and the test body does not run, but TearDown still does, so it
    // must cope with no label having been made.
    if (FontLibrary::Default().Find("Noto Sans", FontStyle::Normal) == nullptr)
      GTEST_SKIP() << "Noto fonts are not installed";
    SceneManager::Reset();
  }
  void TearDown() override {
    SceneManager::Reset();
    Texture::DestroyAll();
  }

  // The scene object owns the returned component. rt_ is overwritten on each call and refers to
  // the latest label.
  Text* MakeText(const std::string& s, Vector2 size = {400, 100}) {
    GameObject* go = GameObject::CreateWith<RectTransform>("label");
    rt_ = go->GetRectTransform();
    rt_->SetSizeDelta(size);
    Text* text = go->AddComponent<Text>();
    text->SetText(s);
    text->SetFontSize(32);
    return text;
  }

  RectTransform* rt_ = nullptr;
};

TEST_F(TextLabel, OneQuadPerInkedGlyphFromTheAtlasPage) {
  Text* text = MakeText("Hi there");
  text->SetColor({1, 0, 0, 0.5f});
  UiMeshBuilder mesh;
  text->BuildMesh(mesh);
  // Eight characters, one of them a space.
  EXPECT_EQ(mesh.VertexCount(), 7 * 4);
  EXPECT_EQ(mesh.IndexCount(), 7 * 6);
  Rect r = rt_->GetRect();
  for (const UiVertex& v : mesh.Vertices()) {
    // Alpha 0.5 is 127.5 of 255 and is rounded up to 128.
    EXPECT_EQ(v.color, (Color32{255, 0, 0, 128}));
    EXPECT_GE(v.uv0.x, 0);
    EXPECT_LE(v.uv0.x, 1);
    EXPECT_GE(v.uv0.y, 0);
    EXPECT_LE(v.uv0.y, 1);
    EXPECT_GE(v.position.x, r.xMin());
    EXPECT_LE(v.position.y, r.yMax());
  }
  Handle<Texture> page = text->MainTexture();
  ASSERT_TRUE(page);
  // A single channel holds no tint, so the label's colour travels in the vertices checked above.
  EXPECT_EQ(page->Format(), TextureFormat::R8);
  ASSERT_NE(text->GetMaterial(), nullptr);
  EXPECT_EQ(text->GetMaterial()->ShaderName(), "UI/Text");
  EXPECT_NE(Shader::Find("UI/Text"), nullptr);
}

TEST_F(TextLabel, PreferredSizesMatchWhatIsDrawn) {
  // 2000 pixels leave room for the sentence on one line, so the drawn width is the unwrapped
  // width.
  Text* text = MakeText("Tap to play again", {2000, 100});
  UiMeshBuilder mesh;
  text->BuildMesh(mesh);
  ASSERT_EQ(text->Arrangement().lines.size(), 1u);
  EXPECT_FLOAT_EQ(text->preferredWidth(), text->Arrangement().width);
  // Axis 0 is width and axis 1 is height.
  EXPECT_FLOAT_EQ(LayoutRebuilder::GetPreferredSize(rt_, 0), text->preferredWidth());

  // Narrower than one line: the preferred height is the wrapped height drawn.
  rt_->SetSizeDelta({text->preferredWidth() * 0.7f, 100});
  text->BuildMesh(mesh);
  EXPECT_EQ(text->Arrangement().lines.size(), 2u);
  EXPECT_FLOAT_EQ(text->preferredHeight(), text->Arrangement().height);
  EXPECT_FLOAT_EQ(LayoutRebuilder::GetPreferredSize(rt_, 1), text->preferredHeight());
  // The preferred width does not depend on the rect.
  EXPECT_FLOAT_EQ(text->preferredWidth(), LayoutRebuilder::GetPreferredSize(rt_, 0));

  // Bold measures with its own face.
  float regular = text->preferredWidth();
  // No mesh is built after this change, so the measurement itself has to notice the new style.
  text->SetFontStyle(FontStyle::Bold);
  EXPECT_GT(text->preferredWidth(), regular);
}

TEST_F(TextLabel, SettersDirtyTheMeshAndBestFitShrinks) {
  Text* text = MakeText("Continue", {60, 40});
  UiMeshBuilder mesh;
  text->BuildMesh(mesh);
  // Cleared by hand, so the flag below shows only what SetText does: the same string leaves it
  // alone, a different one sets it.
  text->ClearVerticesDirty();
  text->SetText("Continue");
  EXPECT_FALSE(text->VerticesDirty());
  text->SetText("Play");
  EXPECT_TRUE(text->VerticesDirty());

  text->SetText("Continue");
  // Without wrapping the word has to fit 60 pixels on one line. The allowed sizes reach 60, so a
  // result below 32 comes from the rect and not from the upper limit.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(60);
  text->BuildMesh(mesh);
  EXPECT_LT(text->FittedFontSize(), 32);
  EXPECT_GE(text->FittedFontSize(), 8);
  // The extra 0.01 allows for float rounding in the summed advances.
  EXPECT_LE(text->Arrangement().width, 60.01f);

  auto copy = text->Clone();
  // copy keeps ownership; clone is only a typed view of it and must not outlive it.
  auto* clone = dynamic_cast<Text*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetText(), "Continue");
  EXPECT_TRUE(clone->ResizeTextForBestFit());
  EXPECT_EQ(clone->ResizeTextMaxSize(), 60);
}

TEST_F(TextLabel, EmptyTextDrawsNothing) {
  Text* text = MakeText("");
  UiMeshBuilder mesh;
  text->BuildMesh(mesh);
  EXPECT_TRUE(mesh.Empty());
  EXPECT_FLOAT_EQ(text->preferredWidth(), 0);
}

}  // namespace
}  // namespace engine
