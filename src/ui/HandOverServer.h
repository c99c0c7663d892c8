// Both ends of the hand-over of a later start's files (app/HandOver.h): the
// running window's local server, and the later start's sending.
// User-interface thread only.
#pragma once

#include <QLocalServer>
#include <QStringList>

#include <functional>
#include <string>

namespace ui {

class HandOverServer : public QObject {
public:
    // Listens at `socketPath` (a socket a copy before left behind is
    // removed: the caller holds the instance lock) and calls `take` with the
    // paths of each whole message, after answering it.
    HandOverServer(const std::string& socketPath, std::function<void(const QStringList&)> take);
    ~HandOverServer() override;

    bool Listening() const { return server_.isListening(); }

private:
    void Accept();

    QLocalServer server_;
    std::function<void(const QStringList&)> take_;
};

// Sends `paths` to the server at `socketPath`; true once it has answered
// that it took them. Waits a few seconds at most.
bool HandOverFiles(const std::string& socketPath, const QStringList& paths);

}  // namespace ui
