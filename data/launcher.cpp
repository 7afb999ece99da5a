// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The ostrel command: the program loads content/Ostrel.qml from its working
// directory, so it is started in the installed scene's folder, with the
// arguments given. A program, not a shell script: a shell started in a
// deleted folder complains of it before its first line runs.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Place
{
    std::string data, program;
};

// The last lines of this file, which the install appends to it: the scene's
// folder and the program, as installed. A copy carries them along; a strip
// drops them, and the paths that the build was configured with remain.
bool installedPlace(Place &place)
{
    const char mark[] = "\nostrel-install-place\n";
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    const off_t size = st.st_size < 3 * PATH_MAX ? st.st_size : 3 * PATH_MAX;
    std::string tail(size_t(size), '\0');
    const bool read = pread(fd, tail.data(), tail.size(), st.st_size - size) == size;
    close(fd);
    const size_t at = tail.rfind(mark);
    if (!read || at == std::string::npos)
        return false;
    const size_t from = at + sizeof mark - 1;
    const size_t end = tail.find('\n', from);
    if (end == std::string::npos || tail.back() != '\n')
        return false;
    place = {tail.substr(from, end - from), tail.substr(end + 1, tail.size() - end - 2)};
    return !place.data.empty() && !place.program.empty();
}

} // namespace

int main(int, char *argv[])
{
    // Beside this file, wherever it is installed or unpacked; for a copy
    // elsewhere, where the install put them, or else where the build was
    // configured to put them.
    std::vector<Place> places;
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        self[n] = '\0';
        std::string here = self;
        here.erase(here.rfind('/') + 1);
        places.push_back({here + OSTREL_TO_DATA, here + OSTREL_TO_PROGRAM});
    }
    if (Place installed; installedPlace(installed))
        places.push_back(installed);
    places.push_back({OSTREL_DATA, OSTREL_PROGRAM});

    // The scripts' locale where the user set none: the program's texts are
    // UTF-8, and the toolkit warns at every start in the C locale.
    const char *lang = getenv("LANG");
    const char *all = getenv("LC_ALL");
    if ((!lang || !*lang) && (!all || !*all))
        setenv("LANG", "C.UTF-8", 1);
    for (const Place &place : places) {
        if (access(place.program.c_str(), X_OK) != 0 || chdir(place.data.c_str()) != 0)
            continue;
        argv[0] = const_cast<char *>(place.program.c_str());
        execv(place.program.c_str(), argv);
        fprintf(stderr, "ostrel: %s: %s\n", place.program.c_str(), strerror(errno));
        return 126;
    }
    fprintf(stderr, "ostrel: the program is in none of");
    for (const Place &place : places)
        fprintf(stderr, " %s", place.program.c_str());
    fprintf(stderr, "\n");
    return 127;
}
