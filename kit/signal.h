/*
 * Lets a piece of state announce its changes without owning those who listen. A signal owns its
 * slot list; connect adds a slot under a fresh id and returns a subscription with that id and a
 * weak pointer to the list. Ending the subscription erases the entry, and one that outlives its
 * signal finds no list and does nothing.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mrv {

class Signal;

// Keeps a slot connected for as long as it lives; a view holds one per control it shows.
class Subscription {
  public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        // Drops the slot held until now; otherwise its entry would stay in the list with no
        // subscription left to remove it.
        disconnect();
        slotList = std::move(other.slotList);
        id = other.id;
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { disconnect(); }

    void disconnect();

  private:
    friend class Signal;
    struct Slots;
    Subscription(std::weak_ptr<Slots> list, std::uint64_t id) : slotList(std::move(list)), id(id) {}

    std::weak_ptr<Slots> slotList;
    std::uint64_t id = 0;
};

// Tells views that a piece of state changed. Slots may connect or disconnect while it is emitted.
class Signal {
  public:
    Signal() : slotList(std::make_shared<Subscription::Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription connect(std::function<void()> slot);
    void notify() const;

  private:
    std::shared_ptr<Subscription::Slots> slotList;
};

struct Subscription::Slots {
    std::vector<std::pair<std::uint64_t, std::shared_ptr<std::function<void()>>>> entries;
    std::uint64_t nextId = 1;
};

inline void Subscription::disconnect() {
    if (auto list = slotList.lock()) {
        std::erase_if(list->entries, [this](const auto& entry) { return entry.first == id; });
    }
    slotList.reset();
}

inline Subscription Signal::connect(std::function<void()> slot) {
    const std::uint64_t id = slotList->nextId++;
    slotList->entries.emplace_back(id, std::make_shared<std::function<void()>>(std::move(slot)));
    return Subscription(slotList, id);
}

inline void Signal::notify() const {
    if (slotList->entries.empty()) return;
    // The copy lets slots change the list during the loop: one disconnected midway still runs in
    // this round, one connected midway waits for the next.
    const auto snapshot = slotList->entries;
    for (const auto& entry : snapshot) (*entry.second)();
}

}  // namespace mrv
