// One registry entry's current value: made on first read, released when discarded.
#pragma once

#include <functional>
#include <memory>

namespace lunaroo {

template <typename T> class EntrySlot {
public:
    using Release = std::function<void(T&)>;

    explicit EntrySlot(Release release = {}) : release_(std::move(release)) {}
    EntrySlot(const EntrySlot&) = delete;
    EntrySlot& operator=(const EntrySlot&) = delete;

    template <typename Make> T& get(Make&& make)
    {
        if (!value_)
            value_ = std::shared_ptr<T>(make());
        return *value_;
    }

    T* peek() const { return value_.get(); }
    std::shared_ptr<T> handle() const { return value_; }
    explicit operator bool() const { return value_ != nullptr; }

    // Runs the release hook and drops the value; the next read makes a new one.
    void reset()
    {
        if (!value_)
            return;
        auto old = std::move(value_);
        value_.reset();
        if (release_)
            release_(*old);
    }

private:
    std::shared_ptr<T> value_;
    Release release_;
};

} // namespace lunaroo
