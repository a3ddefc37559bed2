// An audio server that takes every connection and never answers, for the
// test of the game's end with such a server: it listens on the Unix socket
// named on its command line until it is killed.
//   mute_audio_server SOCKET_PATH
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 || std::strlen(argv[1]) >= sizeof(sockaddr_un::sun_path)) {
        std::fprintf(stderr, "usage: mute_audio_server SOCKET_PATH\n");
        return 2;
    }
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    ::unlink(argv[1]);
    if (listener < 0 ||
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0) {
        std::perror("mute_audio_server");
        return 1;
    }
    // The connections are kept open, unread, so that each client waits.
    std::vector<int> clients;
    for (;;) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client >= 0) clients.push_back(client);
    }
}
