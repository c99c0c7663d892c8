// The list commands' identification through the engine: an identify run per
// file, and the DVD dialog's last record read again for a DVD title.
// Threads: user-interface thread only (the calls block until the engine ends).
#pragma once

#include "engine/EngineExchange.h"
#include "engine/Identify.h"
#include "model/MediaIdentifier.h"

namespace engine {

class ExchangeIdentifier final : public model::MediaIdentifier {
public:
    // The exchange must outlive this object.
    ExchangeIdentifier(EngineExchange& exchange, MessageSink showMessage,
                       std::chrono::milliseconds waitLimit = kIdentifyWaitLimit);

    std::optional<model::MediaFacts> IdentifyFile(const std::string& path) override;
    std::optional<model::MediaFacts> LastIdentifiedTitle() override;

private:
    model::MediaFacts Facts() const;

    EngineExchange& exchange_;
    MessageSink showMessage_;
    std::chrono::milliseconds waitLimit_;
};

}  // namespace engine
