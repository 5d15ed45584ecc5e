/*
 * Opens a socket by trying the resolved addresses in turn until one accepts the connection.
 * Success leaves the socket and the peer's address stored; failure leaves no socket open.
 */
#include "framework/transport/Client.h"

#include <netdb.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace Json::Rpc {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList Resolve(const std::string& host, uint16_t port, int protocol) {
    addrinfo hints{};
    // The family stays 0, which is `AF_UNSPEC`, so both IPv4 and IPv6 addresses may come back.
    hints.ai_socktype = protocol;
    addrinfo* first = nullptr;
    const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first);
    return {failure ? nullptr : first, freeaddrinfo};
}

}  // namespace

bool Client::Connect() {
    Close();
    const AddressList addresses = Resolve(address_, port_, protocol_);
    for (const addrinfo* each = addresses.get(); each; each = each->ai_next) {
        socket_ = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (socket_ != kNoSocket && connect(socket_, each->ai_addr, each->ai_addrlen) == 0) {
            peerLength_ = each->ai_addrlen;
            std::memcpy(&peer_, each->ai_addr, peerLength_);
            return true;
        }
        // Without this, the next round would overwrite the descriptor and leak it.
        Close();
    }
    return false;
}

void Client::Close() {
    if (socket_ != kNoSocket) close(socket_);
    // Resetting the field lets `Close` run again, as it does in the destructor, without closing a
    // descriptor number that has since been reused.
    socket_ = kNoSocket;
}

}  // namespace Json::Rpc
