// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// Starts one thread and joins it with the function named as the argument
// (pthread_join, pthread_tryjoin_np, pthread_timedjoin_np or
// pthread_clockjoin_np), as the toolkit may. Built with -fsanitize=thread it
// exits with 0 only if the runtime saw the join: one that misses it reports
// the thread as leaked. Status 2: a join function this probe does not know.
#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <time.h>

static void *run(void *arg)
{
    return arg;
}

int main(int argc, char *argv[])
{
    const char *how = argc > 1 ? argv[1] : "pthread_join";
    pthread_t thread;
    if (pthread_create(&thread, nullptr, run, nullptr) != 0)
        return 3;
    timespec monotonic, realtime;
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    clock_gettime(CLOCK_REALTIME, &realtime);
    monotonic.tv_sec += 60;
    realtime.tv_sec += 60;
    int rc;
    if (strcmp(how, "pthread_join") == 0) {
        rc = pthread_join(thread, nullptr);
    } else if (strcmp(how, "pthread_tryjoin_np") == 0) {
        while ((rc = pthread_tryjoin_np(thread, nullptr)) == EBUSY)
            sched_yield();
    } else if (strcmp(how, "pthread_timedjoin_np") == 0) {
        rc = pthread_timedjoin_np(thread, nullptr, &realtime);
    } else if (strcmp(how, "pthread_clockjoin_np") == 0) {
        rc = pthread_clockjoin_np(thread, nullptr, CLOCK_MONOTONIC, &monotonic);
    } else {
        pthread_join(thread, nullptr);
        return 2;
    }
    return rc == 0 ? 0 : 3;
}
