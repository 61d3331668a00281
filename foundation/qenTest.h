#pragma once
// Developer test component: two GUI layout buttons, one running the keyed byte cipher over
// the bytes 0 to 255 for three passwords and logging each array as JSON before and after
// deciphering, one reading `bbb` into `ccc` with the JSON mapper. Nothing in the shell
// creates it.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/TestJsonC.h"
#include "platform/core/Component.h"

class qenTest : public engine::Cloneable<qenTest> {
  public:
    int32_t aaa = 0;
    std::string bbb;  // JSON input for the second button
    TestJsonC ccc;    // its result

    // Label of both buttons (21 letters).
    static constexpr std::string_view ButtonLabel = "aaaaaaaaaaaaaaaaaaaaa";
    // The cipher round trip's password is this text followed by the round number. A test
    // fixture that guards nothing, so a constant: never use it for anything real.
    static constexpr std::string_view PasswordText = "DevToolCipherTest";
    static constexpr int Rounds = 3;

    // What the first button does: per round, encipher 0..255 under PasswordText + round,
    // log the bytes as JSON, decipher, log them again (engine log, info).
    void RunCipherRounds();
    // What the second button does. Mapper errors reach the caller; ccc keeps its value.
    void ReadJson();

  protected:
    void OnImmediateGui() override;
};
