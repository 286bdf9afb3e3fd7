#pragma once
// The queue between a job's worker and the thread that shows its events: a ring of slots that
// keep their storage. An event is copied into a free slot and copied out of it again, so once
// the ring has grown to the backlog a transfer makes, queueing and taking an event allocate and
// free nothing. A queue of nodes made by the worker and freed by the reader had the user
// interface free the workers' memory, once per block, and wait on their allocator's locks while
// thirty of them ran.

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace tw {

// T is copy-assignable in a way that reuses the target's storage (as std::string does).
// Not synchronised: its owner's lock guards it.
template <typename T>
class EventRing {
 public:
  bool empty() const { return m_count == 0; }
  size_t size() const { return m_count; }

  void push_back(const T& item) {
    if (m_count == m_slots.size()) Grow();
    m_slots[Index(m_count)] = item;
    ++m_count;
  }
  // Copies the front event into `out` and frees its slot; the ring must not be empty.
  void pop_front_into(T& out) {
    out = m_slots[m_head];
    Advance(1);
  }
  // Forgets the first `n` events (at most all of them).
  void drop_front(size_t n) { Advance(n < m_count ? n : m_count); }
  void clear() { Advance(m_count); }
  // Gives the slots back when the ring is empty and holds more than `keep` of them: a burst
  // that once queued thousands of events does not keep their memory for the rest of the run.
  void ReleaseIfIdle(size_t keep) {
    if (m_count == 0 && m_slots.size() > keep) {
      std::vector<T>().swap(m_slots);
      m_head = 0;
    }
  }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    const_iterator(const EventRing* ring, size_t position) : m_ring(ring), m_position(position) {}
    reference operator*() const { return m_ring->m_slots[m_ring->Index(m_position)]; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() {
      ++m_position;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_position;
      return before;
    }
    bool operator==(const const_iterator& other) const { return m_position == other.m_position; }
    bool operator!=(const const_iterator& other) const { return !(*this == other); }

   private:
    const EventRing* m_ring;
    size_t m_position;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, m_count); }

 private:
  size_t Index(size_t position) const {
    const size_t index = m_head + position;
    return index < m_slots.size() ? index : index - m_slots.size();
  }
  void Advance(size_t n) {
    m_count -= n;
    m_head = m_count == 0 ? 0 : Index(n);
  }
  void Grow() {
    std::vector<T> larger(m_slots.empty() ? 16 : 2 * m_slots.size());
    // Only a full ring grows, so every slot holds an event.
    for (size_t i = 0; i < m_count; ++i) larger[i] = std::move(m_slots[Index(i)]);
    m_slots.swap(larger);
    m_head = 0;
  }

  std::vector<T> m_slots;
  size_t m_head = 0;
  size_t m_count = 0;
};

}  // namespace tw
