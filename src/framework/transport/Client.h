#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace Json::Rpc {

// How a socket-based client frames its texts.
enum class EncapsulatedFormat { Plain, Netstring };

// What every JSON-RPC client has: the server's address and port, and a socket to it.
class Client {
public:
    static constexpr int kNoSocket = -1;

    Client() = default;
    Client(std::string address, uint16_t port) : address_(std::move(address)), port_(port) {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    virtual ~Client() { Client::Close(); }

    // Returns whether a socket to the address and port was obtained.
    virtual bool Connect();
    // Returns how many bytes were put into `out`.
    virtual size_t Recv(std::string& out) = 0;
    virtual void Close();

    const std::string& GetAddress() const { return address_; }
    void SetAddress(std::string address) { address_ = std::move(address); }
    uint16_t GetPort() const { return port_; }
    void SetPort(uint16_t port) { port_ = port; }
    int GetSocket() const { return socket_; }
    EncapsulatedFormat GetEncapsulatedFormat() const { return format_; }
    void SetEncapsulatedFormat(EncapsulatedFormat format) { format_ = format; }

private:
    int socket_ = kNoSocket;
    int protocol_ = SOCK_STREAM;
    sockaddr_storage peer_{};
    socklen_t peerLength_ = 0;
    std::string address_;
    uint16_t port_ = 0;
    EncapsulatedFormat format_ = EncapsulatedFormat::Plain;
};

}  // namespace Json::Rpc
