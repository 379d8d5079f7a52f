// Threaded: also built and run under the thread sanitizer (the tsan preset).
#include "platform/services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::MainThreadQueue;

// Checks that posted calls run on the thread that drains the queue, that each sender's calls keep
// their order, and that a call posted from inside a running call waits for the next Drain. In the
// first test four senders post while the test thread drains. The seen lists and allOnMain have no
// lock, so they rely on the queue running the calls on one thread.
TEST(MainThreadQueue, CallsFromOtherThreadsRunOnTheDrainingThreadEachThreadInItsOrder) {
    constexpr int threads = 4;
    constexpr int calls = 500;
    MainThreadQueue queue;
    std::vector<std::vector<int>> seen(threads);
    std::vector<std::thread> senders;
    const std::thread::id main = std::this_thread::get_id();
    bool allOnMain = true;
    for (int t = 0; t < threads; ++t)
        senders.emplace_back([&, t] {
            for (int i = 0; i < calls; ++i)
                queue.Post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == main;
                    seen[t].push_back(i);
                });
        });
    // Drains while the senders still post, as frames do.
    for (int frame = 0; frame < 50; ++frame)
        queue.Drain();
    for (auto& sender : senders)
        sender.join();
    // The fifty drains above may end before the senders do. With the senders joined nothing more
    // can arrive, so this drain makes the counts below exact.
    queue.Drain();

    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(calls)) << t;
        for (int i = 0; i < calls; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, WhatACallPostsWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
