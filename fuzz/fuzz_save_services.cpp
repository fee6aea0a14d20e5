// Any text as the app save and as a per-puzzle save on disk, read and written through the real
// save services: start-up never throws, a crashed write's temporary is never read, loaded
// numbers keep their meaning, the next writes replace a damaged file (kept aside), what they
// write reads back, and nothing is written outside the two save folders.

#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/memory_preference_store.h"
#include "fuzz_support.h"
#include "services/records/save_record_codec.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace {

namespace fs = std::filesystem;
using namespace Veltrane::TesselonEngine;
using Services::SaveAppService;
using Services::SaveGameService;

constexpr const char* kPuzzleId = "I20250908114718A482";

Services::BoardSaveSnapshot Board() {
  Services::BoardSaveSnapshot board;
  board.puzzleId = kPuzzleId;
  board.settingsId = "4";
  board.rows = 2;
  board.columns = 2;
  board.totalGameTimeMilliseconds = 1234;
  for (int i = 0; i < 4; ++i) {
    Services::BoardSavePiece piece;
    piece.Location = {i % 2, i / 2};
    piece.State = i == 0 ? Gameplay::PuzzlePieceState::Board : Gameplay::PuzzlePieceState::None;
    board.PuzzlePieces.push_back(piece);
  }
  return board;
}

void Restart() {
  SaveAppService::ResetForTests();
  SaveGameService::ResetForTests();
  SaveGameService::Init();
  SaveAppService::EnsureLoaded();
}

void CheckLoadedNumbers() {
  FUZZ_CHECK(SaveAppService::GetDiamand() >= INT32_MIN);
  for (const auto& played : SaveAppService::GetPlayedGameDataList()) {
    FUZZ_CHECK(played != nullptr);
    FUZZ_CHECK(played->PlacedCount >= 0 && played->PlacedCount <= played->TotalCount);
    const int32_t percent = SaveAppService::GetProgressPercent(*played);
    FUZZ_CHECK(percent >= 0 && percent <= 100);
  }
  for (const auto& save : SaveGameService::GetAllSavedGames()) {
    FUZZ_CHECK(save->lastPuzzleProgress >= 0 && save->lastPuzzleProgress <= 100);
    FUZZ_CHECK(save->saveTime >= 0 && save->autoSnapCount >= 0);
  }
}

void CheckOnlySaveFolders(const fs::path& root) {
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path relative = entry.path().lexically_relative(root);
    const std::string top = relative.begin()->string();
    FUZZ_CHECK(top == "AppData" || top == "SavedGames");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const fs::path root = fuzz::FreshScratch("saves");
  engine::DataFolder::Set(root);
  const std::string text(fuzz::AsText(data, size));
  FUZZ_CHECK(engine::WriteTextFileAtomic(SaveAppService::AppDataFilePath(), text));
  FUZZ_CHECK(engine::WriteTextFileAtomic(SaveGameService::SaveFilePath(kPuzzleId), text));
  // What a writer killed mid-write leaves: never read as a save, removed at start.
  const fs::path temporary = SaveGameService::SaveFolder() / ".A.tmp-1-1";
  FUZZ_CHECK(engine::WriteTextFileAtomic(temporary, text));

  Restart();
  FUZZ_CHECK(!fs::exists(temporary));
  FUZZ_CHECK(SaveGameService::GetAllSavedGames().size() <= 1);
  CheckLoadedNumbers();
  const int32_t balance = SaveAppService::GetDiamand();
  SaveAppService::AddDiamand(5);
  FUZZ_CHECK(SaveAppService::GetDiamand() == (balance > INT32_MAX - 5 ? INT32_MAX : balance + 5));
  SaveGameService::SaveGame(Board(), 25);

  Restart();
  CheckLoadedNumbers();
  FUZZ_CHECK(SaveAppService::GetDiamand() == (balance > INT32_MAX - 5 ? INT32_MAX : balance + 5));
  const SaveGameService::SavedGamePtr saved = SaveGameService::LoadSavedGameData(kPuzzleId);
  FUZZ_CHECK(saved != nullptr);
  FUZZ_CHECK(saved->lastPuzzleProgress == 25 && saved->data.size() == 1);
  FUZZ_CHECK(SaveAppService::IsPlayed(kPuzzleId));
  CheckOnlySaveFolders(root);
  return 0;
}
