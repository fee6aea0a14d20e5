#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/io/job_system.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "puzzle/board/puzzle_mask_atlas.h"
#include "puzzle/board/puzzle_shaders.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

// Counts the shader stages the driver is asked to compile, through epoxy's dispatch pointer. Until
// its first call that pointer is epoxy's resolver, which calls through the pointer again, so the
// suite compiles once for real before anything counts.
struct CompileCounter {
  static inline PFNGLCOMPILESHADERPROC real = nullptr;
  static inline int count = 0;
  static void GLAPIENTRY Counting(GLuint shader) {
    ++count;
    real(shader);
  }
  static void Resolve() {
    const GLuint shader = glCreateShader(GL_VERTEX_SHADER);
    glCompileShader(shader);
    glDeleteShader(shader);
  }
  CompileCounter() {
    real = epoxy_glCompileShader;
    epoxy_glCompileShader = &Counting;
    count = 0;
  }
  ~CompileCounter() { epoxy_glCompileShader = real; }
};

class ShaderWarmGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    context_ = engine::GlContext::Create({.width = 64, .height = 64}, &error_).release();
    if (context_ != nullptr) CompileCounter::Resolve();
  }
  static void TearDownTestSuite() {
    engine::SetDevice(nullptr);
    std::unique_ptr<engine::GlContext> doomed(context_);
    context_ = nullptr;
  }
  void SetUp() override {
    if (context_ == nullptr) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << error_;
    // A fresh device each time: its program cache starts empty.
    engine::SetDevice(std::make_unique<engine::GlDevice>(*context_));
  }
  void TearDown() override {
    if (context_ == nullptr) return;
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseUnusedTemporaries();
    engine::Texture::DestroyAll();
    engine::SetDevice(nullptr);
  }

  // A blurred 36-piece atlas, as a game builds it.
  static void BuildAtlas() {
    Jobs::PuzzleMeshDataJob job;
    job.maxPointsPerEdge = 64;
    job.Init(*Tools::PuzzleFactory::FromEdgePresets(6, 6, {}, 1, "pic", "square"), 0.25f);
    engine::JobSystem jobs(1, true);
    jobs.Complete(job.Schedule(jobs));
    MaskAtlasSettings settings;
    settings.resolution = 32;
    PuzzleMaskAtlas atlas;
    atlas.GenerateMaskFromMesh(job, {6, 6}, settings);
    ASSERT_EQ(atlas.masks.size(), 1u);
  }

  static inline engine::GlContext* context_ = nullptr;
  static inline std::string error_;
};

TEST_F(ShaderWarmGl, AtlasBuildCompilesNothingAfterTheWarmUp) {
  CompileCounter counter;
  BuildAtlas();
  // Without a warm-up the build compiles its mask, blur and copy shaders (two stages each).
  EXPECT_GE(CompileCounter::count, 6);

  engine::RenderTexture::ReleaseUnusedTemporaries();
  engine::SetDevice(std::make_unique<engine::GlDevice>(*context_));
  CompileCounter::count = 0;
  engine::LogCapture log;
  const size_t textures = engine::Texture::LiveCount();
  EXPECT_TRUE(WarmPuzzleShaders());
  EXPECT_GE(CompileCounter::count, 8);  // the piece shader too
  EXPECT_EQ(engine::Texture::LiveCount(), textures);
  EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
  ASSERT_EQ(log.Texts().size(), 1u);
  EXPECT_EQ(log.Texts()[0].rfind("Warmed the board's shaders in ", 0), 0u) << log.Texts()[0];
  EXPECT_EQ(log.Texts()[0].substr(log.Texts()[0].size() - 3), " ms");

  const int warmed = CompileCounter::count;
  BuildAtlas();
  EXPECT_EQ(CompileCounter::count, warmed);
}

TEST(ShaderWarm, NullDeviceHasNothingToWarm) {
  engine::SetDevice(nullptr);
  engine::LogCapture log;
  const size_t textures = engine::Texture::LiveCount();
  EXPECT_FALSE(WarmPuzzleShaders());
  EXPECT_EQ(engine::Texture::LiveCount(), textures);
  EXPECT_TRUE(log.Texts().empty());
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
