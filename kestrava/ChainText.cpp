#include "ChainText.h"

#include <charconv>

namespace kestrava {

std::string Decimal(double value) {
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(text, end) : "0";
}

void Append(std::string& chain, const std::string& filter) {
    if (filter.empty()) return;
    if (!chain.empty()) chain += ',';
    chain += filter;
}

std::string SpanTrim(const Span& span, bool audio) {
    std::string trim = std::string(audio ? "atrim" : "trim") + "=start=" + Decimal(span.start);
    if (span.length) trim += ":end=" + Decimal(span.start + *span.length);
    trim += std::string(audio ? ",asetpts" : ",setpts") + "=PTS-" + Decimal(span.start) + "/TB";
    return trim;
}

}  // namespace kestrava
