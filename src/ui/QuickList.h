#pragma once
// QuickList<T>: a growable array whose buffer the caller controls: Clear keeps it, Trim
// cuts it to the used elements, Release drops it. Growth doubles the buffer, to at least
// 32 elements. Reading or writing past the buffer throws std::out_of_range.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>

namespace zorbel {

template <class T>
class QuickList {
public:
    static constexpr int kDefaultSize = 8;
    static constexpr int kMinimumGrowth = 32;

    explicit QuickList(int size = kDefaultSize) {
        if (size > 0) Allocate(static_cast<size_t>(size));
    }

    void Add(const T& item) {
        if (!buffer_ || size_ == length_) AllocateMore();
        buffer_[size_++] = item;
    }
    void Clear() { size_ = 0; }
    void Release() {
        size_ = 0;
        buffer_.reset();
        length_ = 0;
    }
    // Removes the first used element equal to `item`.
    void Remove(const T& item) {
        if (!buffer_) return;
        for (size_t i = 0; i < size_; ++i) {
            if (buffer_[i] == item) {
                RemoveAt(static_cast<int>(i));
                return;
            }
        }
    }
    void RemoveAt(int index) {
        if (index < 0) throw std::out_of_range("QuickList::RemoveAt: negative index");
        if (!buffer_ || static_cast<size_t>(index) >= size_) return;
        std::move(buffer_.get() + index + 1, buffer_.get() + size_, buffer_.get() + index);
        --size_;
    }
    void Trim() {
        if (size_ == 0) {
            Release();
        } else if (length_ > size_) {
            Allocate(size_);
        }
    }
    // Trim, then the buffer itself (not a copy); an empty span for an empty list.
    std::span<T> ToArray() {
        Trim();
        return buffer_ ? std::span<T>(buffer_.get(), length_) : std::span<T>();
    }

    int Count() const { return static_cast<int>(size_); }
    // The buffer's length (used or not).
    int Capacity() const { return static_cast<int>(length_); }
    // Checked against the buffer's length, not against Count.
    T& operator[](int index) { return At(index); }
    const T& operator[](int index) const { return const_cast<QuickList*>(this)->At(index); }

private:
    T& At(int index) {
        if (index < 0 || static_cast<size_t>(index) >= length_)
            throw std::out_of_range("QuickList: index outside the buffer");
        return buffer_[static_cast<size_t>(index)];
    }
    void AllocateMore() { Allocate(std::max<size_t>(length_ * 2, kMinimumGrowth)); }
    // A buffer of `length`, keeping the used elements.
    void Allocate(size_t length) {
        auto next = std::make_unique<T[]>(length);
        std::move(buffer_.get(), buffer_.get() + std::min(size_, length), next.get());
        buffer_ = std::move(next);
        length_ = length;
        size_ = std::min(size_, length);
    }

    std::unique_ptr<T[]> buffer_;
    size_t length_ = 0;
    size_t size_ = 0;
};

}  // namespace zorbel
