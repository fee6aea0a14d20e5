#pragma once
// The messages of the bus. CoinsChanged goes out after every star reward so that each star
// counter re-reads the balance.

#include <cstdint>

namespace Tesselon::Framework::Messaging {

enum class GameMessage : int32_t {
  CoinsChanged = 0,
};

}  // namespace Tesselon::Framework::Messaging
