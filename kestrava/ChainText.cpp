/*
 * Builds comma-separated FFmpeg filter text: Append joins pieces and skips empty ones, and
 * SpanTrim turns a span into a trim followed by a timestamp shift.
 */
#include "ChainText.h"

#include "platform/Numbers.h"

namespace kestrava {

void Append(std::string& chain, const std::string& filter) {
    if (filter.empty()) return;
    if (!chain.empty()) chain += ',';
    chain += filter;
}

std::string SpanTrim(const Span& span, bool audio) {
    std::string trim = std::string(audio ? "atrim" : "trim") + "=start=" + platform::FormatFixed(span.start);
    // With no length the trim has no end, so it keeps everything after the start.
    if (span.length) trim += ":end=" + platform::FormatFixed(span.start + *span.length);
    trim += std::string(audio ? ",asetpts" : ",setpts") + "=PTS-" + platform::FormatFixed(span.start) + "/TB";
    return trim;
}

}  // namespace kestrava
