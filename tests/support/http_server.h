/*
 * Answers HTTP requests from a table of canned replies, on one background thread that handles a
 * connection at a time: read the request, record it, look up its target, reply, close. The mutex
 * guards the replies and the request log, which the test uses while the thread runs. Stalled
 * connections need no lock, because the destructor reads them only after it has joined the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct HttpReply {
    int status = 200;
    std::string body = {};
    std::string headers = {};  ///< Further header lines, each ending in "\r\n".
    bool stall = false;        ///< Keeps the connection open and says nothing.
};

/// A real HTTP server on a free loopback port. Anything that it was not told to serve is a 404.
class HttpServer {
public:
    HttpServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port in the address is still zero, which lets the system pick a free one;
        // getsockname then writes the chosen port back into the address.
        if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
            getsockname(_listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        _host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        _thread = std::thread([this] { AcceptAll(); });
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer() {
        // Wakes the thread from its blocking accept4, which then fails and ends the loop. Without
        // this, join would wait forever.
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
        for (const int connection : _stalled) {
            close(connection);
        }
    }

    const std::string& Host() const { return _host; }
    std::string Url(const std::string& target = {}) const { return "http://" + _host + target; }

    /// The target is a path with its query, exactly as it will be asked for.
    void Serve(const std::string& target, HttpReply reply) {
        const std::scoped_lock lock(_mutex);
        _replies[target] = std::move(reply);
    }

    /// The request line and headers of every request so far.
    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    void AcceptAll() {
        for (int connection = 0; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const HttpReply reply = Receive(connection);
            if (reply.stall) {
                _stalled.push_back(connection);
                continue;
            }
            // Content-Length tells the client where the body ends; the empty line after the
            // further headers is added here, so they must not bring their own.
            const std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                                     " Status\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                                     reply.headers + "\r\n" + reply.body;
            // MSG_NOSIGNAL keeps a client that has already hung up from killing the test process
            // with SIGPIPE.
            send(connection, text.data(), text.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    HttpReply Receive(int connection) {
        std::string head;
        std::array<char, 4096> block{};
        for (ssize_t count = 0; (count = recv(connection, block.data(), block.size(), 0)) > 0;) {
            head.append(block.data(), static_cast<std::size_t>(count));
            // A head may arrive in several pieces, so reading goes on until the blank line. A
            // request that does not start with 'G' is taken as its first piece.
            if (head.ends_with("\r\n\r\n") || !head.starts_with('G')) {
                break;
            }
        }
        // For "GET /a?b=1 HTTP/1.1" the start is 4 and the next space is at 10, which leaves
        // "/a?b=1".
        const std::size_t start = head.find(' ') + 1;
        const std::scoped_lock lock(_mutex);
        _requests.push_back(head);
        const auto found = _replies.find(head.substr(start, head.find(' ', start) - start));
        // The reply is copied while the lock is held, so a later Serve can replace the entry
        // without touching it.
        return found != _replies.end() ? found->second : HttpReply{.status = 404};
    }

    int _listener;
    std::string _host;
    mutable std::mutex _mutex;
    std::map<std::string, HttpReply> _replies;
    std::vector<std::string> _requests;
    std::vector<int> _stalled;
    std::thread _thread;
};

}  // namespace support
