/*
 * Both sides of passing file paths from a later start to the running one over a local socket. The
 * server removes any stale socket and listens with user-only access. On each readyRead it peeks at
 * everything buffered until app::ParseHandOver finds a whole message, then drains the bytes,
 * answers kHandOverTaken and hands the paths to take_ on a later turn of the event loop. The
 * sender formats the paths, writes them and waits for exactly that answer.
 */
#include "ui/HandOverServer.h"

#include <QLocalSocket>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

#include "app/HandOver.h"

namespace ui {
namespace {

constexpr int kConnectWait = 2000;   // ms
constexpr int kAnswerWait = 5000;    // ms
// A hand-over holds paths, not files: anything longer is no hand-over.
constexpr qsizetype kLongestMessage = 4 * 1024 * 1024;

}  // namespace

HandOverServer::HandOverServer(const std::string& socketPath, std::function<void(const QStringList&)> take)
    : take_(std::move(take)) {
    const QString path = QString::fromStdString(socketPath);
    // Deletes a socket left at the path, which would otherwise make listen fail.
    QLocalServer::removeServer(path);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // If listen fails, the object stays and Listening() reports false.
    server_.listen(path);
    connect(&server_, &QLocalServer::newConnection, this, &HandOverServer::Accept);
}

HandOverServer::~HandOverServer() { server_.close(); }

void HandOverServer::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Each socket deletes itself once the peer disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // peek leaves the bytes buffered, so each readyRead parses the whole message so far;
            // taking one byte past the limit is how an overlong message shows.
            const QByteArray bytes = socket->peek(kLongestMessage + 1);
            const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (app::IsBrokenHandOver(text) || bytes.size() > kLongestMessage) {
                socket->abort();
                return;
            }
            const std::optional<std::vector<std::string>> paths = app::ParseHandOver(text);
            // The bytes stay buffered, and the next readyRead parses them again together with what
            // has arrived since.
            if (!paths) return;   // more is on its way
            // Drains the parsed message so that a later readyRead does not take the same paths
            // again.
            socket->readAll();
            socket->write(app::kHandOverTaken);
            socket->flush();
            QStringList files;
            for (const std::string& path : *paths) files << QString::fromStdString(path);
            // After this slot: adding runs dialogs and event loops of its own.
            QTimer::singleShot(0, this, [this, files] { take_(files); });
        });
    }
}

bool HandOverFiles(const std::string& socketPath, const QStringList& paths) {
    std::vector<std::string> list;
    for (const QString& path : paths) list.push_back(path.toStdString());
    const std::string message = app::FormatHandOver(list);

    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath));
    // With no server answering within 2 s, the hand-over fails.
    if (!socket.waitForConnected(kConnectWait)) return false;
    socket.write(message.data(), static_cast<qint64>(message.size()));
    if (!socket.waitForBytesWritten(kAnswerWait)) return false;
    QByteArray answer;
    // Reads until the answer is as long as kHandOverTaken without its terminating null, or until 5
    // s pass with no new bytes.
    while (answer.size() < qsizetype(sizeof app::kHandOverTaken - 1) && socket.waitForReadyRead(kAnswerWait))
        answer += socket.readAll();
    // A partial or different answer gives false.
    return answer == app::kHandOverTaken;
}

}  // namespace ui
