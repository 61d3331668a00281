#include "foundation/qenTest.h"

#include <numeric>
#include <vector>

#include "foundation/EnTUtils.h"
#include "foundation/JsonMapper.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/Gui.h"

void qenTest::RunCipherRounds() {
    for (int round = 0; round < Rounds; ++round) {
        std::vector<uint8_t> bytes(256);
        std::iota(bytes.begin(), bytes.end(), uint8_t{0});
        const std::string password = std::string(PasswordText) + std::to_string(round);
        EnTUtils::EncryptBytes(bytes, password);
        engine::EngineLog::Info(JsonMapper::ToJson(bytes));
        EnTUtils::DecryptBytes(bytes, password);
        engine::EngineLog::Info(JsonMapper::ToJson(bytes));
    }
}

void qenTest::ReadJson() { ccc = JsonMapper::ToObject<TestJsonC>(bbb); }

void qenTest::OnImmediateGui() {
    if (engine::GuiLayout::Button(ButtonLabel)) RunCipherRounds();
    if (engine::GuiLayout::Button(ButtonLabel)) ReadJson();
}
