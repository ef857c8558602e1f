#pragma once

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <string>

#include "protocol/wire.h"

namespace nd {

/// One connection to a port of this machine. Unlike a real client it can stop in mid-request, and it costs next to
/// nothing, so the benchmarks use it too.
class RawHttpClient {
public:
    /// `from` is an address of the loopback range, so that a test can stand for clients on many machines.
    explicit RawHttpClient(int port, in_addr_t from = INADDR_LOOPBACK)
        : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        const sockaddr_in source{AF_INET, 0, {htonl(from)}};
        bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const timeval patience{.tv_sec = 20};
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            shutdown(m_socket, SHUT_RDWR);
    }
    RawHttpClient(const RawHttpClient&) = delete;
    ~RawHttpClient() { close(m_socket); }

    static std::string Encode(const protocol::Request& request) {
        return request.method + " " + request.path + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " +
               request.ticket + "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" +
               request.body;
    }

    void Write(std::string_view bytes) { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The status is 0 when the connection failed.
    protocol::Response Read() {
        constexpr std::string_view LengthHeader = "Content-Length: ";
        std::string text;
        while (text.find("\r\n\r\n") == std::string::npos) {
            if (!Receive(text)) return {0};
        }
        const std::size_t bodyStart = text.find("\r\n\r\n") + 4;
        const std::size_t length = std::stoul(text.substr(text.find(LengthHeader) + LengthHeader.size(), 12));
        while (text.size() < bodyStart + length) {
            if (!Receive(text)) return {0};
        }
        return {std::stoi(text.substr(text.find(' '), 4)), text.substr(bodyStart)};
    }

    /// Whether the server has closed the connection, without waiting.
    bool IsClosed() {
        char next = 0;
        return recv(m_socket, &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    protocol::Response Send(const protocol::Request& request) {
        Write(Encode(request));
        return Read();
    }

private:
    bool Receive(std::string& text) {
        char buffer[16384];
        ssize_t count = 0;
        // A signal, such as a child process of the test's ending, interrupts the wait without ending the answer.
        do {
            count = recv(m_socket, buffer, sizeof buffer, 0);
        } while (count < 0 && errno == EINTR);
        if (count > 0) text.append(buffer, count);
        return count > 0;
    }

    int m_socket;
};

} // namespace nd
