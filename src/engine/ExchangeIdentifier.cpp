/*
 * Adapts the engine's identify runs to the model's identifier interface, turning the exchange's
 * latest videoinfo record into media facts.
 */
#include "engine/ExchangeIdentifier.h"

#include "platform/Paths.h"

namespace engine {

ExchangeIdentifier::ExchangeIdentifier(EngineExchange& exchange, MessageSink showMessage,
                                       std::chrono::milliseconds waitLimit)
    : exchange_(exchange), showMessage_(std::move(showMessage)), waitLimit_(waitLimit) {}

model::MediaFacts ExchangeIdentifier::Facts() const {
    return {exchange_.Duration(), exchange_.Info().width, exchange_.Info().height};
}

std::optional<model::MediaFacts> ExchangeIdentifier::IdentifyFile(const std::string& path) {
    if (!engine::IdentifyFile(exchange_, path, showMessage_, waitLimit_)) return std::nullopt;
    return Facts();
}

std::optional<model::MediaFacts> ExchangeIdentifier::LastIdentifiedTitle() {
    exchange_.Bind(platform::ExchangeFolder());
    // Reads the record the DVD dialog's run left, without starting a new engine; a zero duration
    // counts as no title.
    if (!exchange_.ReadVideoInfo() || exchange_.Duration() == 0.0) return std::nullopt;
    return Facts();
}

}  // namespace engine
