// libFuzzer target for the JSON reader. The first byte picks the switches and the chunk
// size of a stream source; the rest is the input. Checked, besides the sanitizers:
// - reading fails only with JsonException;
// - a stream handing out the input in small chunks reads exactly like the text;
// - whatever reads into JsonData writes text (compact and pretty) that reads back to the
//   same compact text.

#include <cstdint>
#include <cstdlib>
#include <istream>
#include <string>
#include <vector>

#include "foundation/JsonData.h"
#include "foundation/JsonException.h"
#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"
#include "fixtures/ChunkedStreamBuf.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Every token and value in one string, ending with the failure message if any.
std::string Trace(JsonReader& r) {
    std::string out;
    try {
        while (r.Read()) {
            out += std::to_string(static_cast<int>(r.Token()));
            out += ':';
            const auto& v = r.Value();
            if (const auto* s = std::get_if<std::string>(&v)) out += *s;
            if (const auto* i = std::get_if<int32_t>(&v)) out += std::to_string(*i);
            if (const auto* l = std::get_if<int64_t>(&v)) out += std::to_string(*l);
            if (const auto* u = std::get_if<uint64_t>(&v)) out += std::to_string(*u);
            if (const auto* d = std::get_if<double>(&v)) out += std::to_string(*d);
            if (const auto* b = std::get_if<bool>(&v)) out += *b ? "t" : "f";
            out += '\n';
        }
    } catch (const JsonException& e) {
        out += "error ";
        out += e.what();
    }
    return out;
}

std::string Compact(const JsonData& d) {
    JsonWriter w;
    d.ToJson(w);
    return w.ToString();
}

std::string Pretty(const JsonData& d) {
    JsonWriter w;
    w.PrettyPrint = true;
    d.ToJson(w);
    return w.ToString();
}

JsonData ReadOne(const std::string& text) {
    JsonReader r(text);
    return JsonData::Read(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool comments = (flags & 1) != 0;
    const bool singleQuotes = (flags & 2) != 0;

    JsonReader fromText(text);
    fromText.AllowComments = comments;
    fromText.AllowSingleQuotedStrings = singleQuotes;
    const std::string expected = Trace(fromText);

    ChunkedStreamBuf buf(text, 1 + ((flags >> 2) & 7));
    std::istream in(&buf);
    JsonReader fromStream(in);
    fromStream.AllowComments = comments;
    fromStream.AllowSingleQuotedStrings = singleQuotes;
    Check(Trace(fromStream) == expected);

    JsonReader reader(text);
    reader.AllowComments = comments;
    reader.AllowSingleQuotedStrings = singleQuotes;
    std::vector<JsonData> values;
    try {
        for (;;) {
            JsonData d = JsonData::Read(reader);
            if (d.GetJsonType() == JsonType::None) break;
            values.push_back(std::move(d));
        }
    } catch (const JsonException&) {
    }
    // Outside the try: a failure to read back written text must not pass as bad input.
    for (const JsonData& d : values) {
        const std::string written = Compact(d);
        Check(written == d.ToJson());
        Check(Compact(ReadOne(written)) == written);
        Check(Compact(ReadOne(Pretty(d))) == written);
    }
    return 0;
}
