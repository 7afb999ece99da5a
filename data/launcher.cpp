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
#include <string>
#include <unistd.h>

int main(int, char *argv[])
{
    // Beside this file, wherever it is installed or unpacked; for a copy
    // elsewhere, where the install put them.
    std::string here;
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        self[n] = '\0';
        here = self;
        here.erase(here.rfind('/') + 1);
    }
    const std::string places[][2] = {
        {here + OSTREL_TO_DATA, here + OSTREL_TO_PROGRAM},
        {OSTREL_DATA, OSTREL_PROGRAM},
    };
    // The scripts' locale where the user set none: the program's texts are
    // UTF-8, and the toolkit warns at every start in the C locale.
    const char *lang = getenv("LANG");
    const char *all = getenv("LC_ALL");
    if ((!lang || !*lang) && (!all || !*all))
        setenv("LANG", "C.UTF-8", 1);
    for (int i = here.empty() ? 1 : 0; i < 2; ++i) {
        const std::string &data = places[i][0];
        const std::string &program = places[i][1];
        if (access(program.c_str(), X_OK) != 0 || chdir(data.c_str()) != 0)
            continue;
        argv[0] = const_cast<char *>(program.c_str());
        execv(program.c_str(), argv);
        fprintf(stderr, "ostrel: %s: %s\n", program.c_str(), strerror(errno));
        return 126;
    }
    fprintf(stderr, "ostrel: the program is in neither %s nor %s\n", places[0][1].c_str(),
            OSTREL_PROGRAM);
    return 127;
}
