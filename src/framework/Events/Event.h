#pragma once
// Multicast events.
//
// Supports:
//  - subscribers called in subscription order, over the snapshot taken when the event fires
//    (a handler removed during a firing still runs in that firing; one added during it does not);
//  - member-function handlers removed by identity of (object, member function), so code can
//    "remove the same handler again" and removing one that is not there does nothing;
//  - lambdas and other callables, removed through the Connection handle they return;
//  - ScopedConnection, which disconnects when it goes out of scope (for scene objects);
//  - nested firing, and the event's owner being destroyed by one of its own handlers;
//  - Clear, which removes every handler at once.
// Does not support: threads (everything runs on the main thread).
//
// Publishing and subscribing are split: a class keeps an Event<...> as a private field, fires it
// itself, and exposes it to others as Sink<...>& so they can only subscribe and unsubscribe.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorn {

namespace Detail {
// Shared between an event and the connections made on it, so a connection that outlives its
// event knows it is gone.
struct EventCore {
    bool Alive = true;
};
} // namespace Detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<Detail::EventCore> core, void* sink, void (*disconnect)(void*, std::uint64_t),
               std::uint64_t id)
        : _core(std::move(core)), _sink(sink), _disconnect(disconnect), _id(id) {}

    // Removes the handler from its event; does nothing when it was removed already or the event is gone.
    void Disconnect() {
        if (auto core = _core.lock(); core && core->Alive && _disconnect != nullptr) {
            _disconnect(_sink, _id);
        }
        _core.reset();
        _disconnect = nullptr;
    }
    bool IsConnected() const {
        auto core = _core.lock();
        return core && core->Alive && _disconnect != nullptr;
    }

private:
    std::weak_ptr<Detail::EventCore> _core;
    void* _sink = nullptr;
    void (*_disconnect)(void*, std::uint64_t) = nullptr;
    std::uint64_t _id = 0;
};

// Disconnects when destroyed or reassigned.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    ~ScopedConnection() { _connection.Disconnect(); }

    void Disconnect() { _connection.Disconnect(); }
    bool IsConnected() const { return _connection.IsConnected(); }

private:
    Connection _connection;
};

// The subscribing side of an event.
template <class... Args> class Sink {
public:
    Sink() = default;
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // Member-function handler; the pair (object, member function) is its identity.
    template <class T, class... HandlerArgs> void Subscribe(T* object, void (T::*method)(HandlerArgs...)) {
        AddMember(object, method, false);
    }
    template <class T, class... HandlerArgs>
    void Subscribe(const T* object, void (T::*method)(HandlerArgs...) const) {
        AddMember(const_cast<T*>(object), method, true);
    }
    // Removes the first live subscription with this identity; does nothing when there is none.
    template <class T, class... HandlerArgs> void Unsubscribe(T* object, void (T::*method)(HandlerArgs...)) {
        RemoveMember(object, method);
    }
    template <class T, class... HandlerArgs>
    void Unsubscribe(const T* object, void (T::*method)(HandlerArgs...) const) {
        RemoveMember(const_cast<T*>(object), method);
    }

    // Any callable; keep the connection to remove it (or wrap it in a ScopedConnection).
    template <class F> Connection Subscribe(F&& callable) {
        using Callable = std::decay_t<F>;
        Entry& entry = Append();
        // Kept on the heap behind the entry and called through one trampoline: one indirect call
        // per handler, where std::function would add a second.
        entry.Callable = OwnedCallable(new Callable(std::forward<F>(callable)), &DeleteCallable<Callable>);
        entry.Object = entry.Callable.get();
        entry.Invoke = &InvokeCallable<Callable>;
        return Connection(CoreHandle(), this, &DisconnectById, entry.Id);
    }

    std::size_t SubscriberCount() const {
        std::size_t count = 0;
        for (const auto& entry : _entries) {
            count += entry->RemovedAt == Never ? 1 : 0;
        }
        return count;
    }

protected:
    void RemoveAll() {
        for (auto& entry : _entries) {
            if (entry->RemovedAt == Never) {
                entry->RemovedAt = _clock++;
                _hasRemoved = true;
            }
        }
        if (_hasRemoved && _firingDepth == 0) {
            Compact();
        }
    }

    ~Sink() {
        if (_core) {
            _core->Alive = false;
        }
        if (_destroyedFlag != nullptr) {
            *_destroyedFlag = true;
        }
    }

    void FireAll(Args... args) {
        if (_entries.empty()) {
            return;
        }
        const std::uint64_t snapshot = _clock;
        const std::size_t count = _entries.size(); // later entries were added during this firing
        FiringScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = _entries[i].get();
            if (entry->AddedAt < snapshot && entry->RemovedAt >= snapshot) {
                entry->Invoke(*entry, args...);
                if (scope.Destroyed) {
                    return; // the event went away with its owner; nothing of it may be touched
                }
            }
        }
    }

private:
    static constexpr std::uint64_t Never = ~std::uint64_t{0};
    using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    using OwnedCallable = std::unique_ptr<void, void (*)(void*)>;

    struct Entry {
        void (*Invoke)(Entry&, Args...) = nullptr;
        void* Object = nullptr; // the subscriber, or the callable this entry owns
        MemberBytes Member{};
        bool IsMember = false;
        OwnedCallable Callable{nullptr, nullptr};
        std::uint64_t Id = 0;
        std::uint64_t AddedAt = 0;
        std::uint64_t RemovedAt = Never;
    };

    template <class M> static MemberBytes ToBytes(M method) {
        static_assert(sizeof(M) <= sizeof(MemberBytes), "member function pointer too large");
        MemberBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    template <class T, class M> static void InvokeMember(Entry& entry, Args... args) {
        M method;
        std::memcpy(&method, entry.Member.data(), sizeof(M));
        (static_cast<T*>(entry.Object)->*method)(args...);
    }
    template <class C> static void InvokeCallable(Entry& entry, Args... args) {
        (*static_cast<C*>(entry.Object))(args...);
    }
    template <class C> static void DeleteCallable(void* callable) { delete static_cast<C*>(callable); }

    template <class T, class M> void AddMember(T* object, M method, bool) {
        Entry& entry = Append();
        entry.Object = object;
        entry.Member = ToBytes(method);
        entry.IsMember = true;
        entry.Invoke = &InvokeMember<T, M>;
    }

    template <class T, class M> void RemoveMember(T* object, M method) {
        const MemberBytes bytes = ToBytes(method);
        for (auto& entry : _entries) {
            if (entry->IsMember && entry->RemovedAt == Never && entry->Object == object &&
                entry->Member == bytes) {
                MarkRemoved(*entry);
                return;
            }
        }
    }

    static void DisconnectById(void* sink, std::uint64_t id) {
        auto* self = static_cast<Sink*>(sink);
        for (auto& entry : self->_entries) {
            if (entry->Id == id && entry->RemovedAt == Never) {
                self->MarkRemoved(*entry);
                return;
            }
        }
    }

    Entry& Append() {
        auto entry = std::make_unique<Entry>();
        entry->Id = ++_nextId;
        entry->AddedAt = _clock++;
        _entries.push_back(std::move(entry));
        return *_entries.back();
    }

    void MarkRemoved(Entry& entry) {
        entry.RemovedAt = _clock++;
        _hasRemoved = true;
        if (_firingDepth == 0) {
            Compact();
        }
    }

    void Compact() {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->RemovedAt != Never; });
        _hasRemoved = false;
    }

    std::weak_ptr<Detail::EventCore> CoreHandle() {
        if (!_core) {
            _core = std::make_shared<Detail::EventCore>();
        }
        return _core;
    }

    // Marks a firing in progress; restores the state on the way out, also when a handler throws
    // (the frame loop catches and goes on, so the event must stay usable).
    struct FiringScope {
        explicit FiringScope(Sink& sink) : Owner(sink), Outer(sink._destroyedFlag) {
            Owner._destroyedFlag = &Destroyed;
            ++Owner._firingDepth;
        }
        FiringScope(const FiringScope&) = delete;
        FiringScope& operator=(const FiringScope&) = delete;
        ~FiringScope() {
            if (Destroyed) {
                if (Outer != nullptr) {
                    *Outer = true;
                }
                return;
            }
            --Owner._firingDepth;
            Owner._destroyedFlag = Outer;
            if (Owner._firingDepth == 0 && Owner._hasRemoved) {
                Owner.Compact();
            }
        }
        Sink& Owner;
        bool* Outer;
        bool Destroyed = false;
    };

    // Entries live behind pointers so a handler that subscribes during a firing cannot move the
    // entry that is running.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::shared_ptr<Detail::EventCore> _core;
    bool* _destroyedFlag = nullptr;
    std::uint64_t _clock = 0; // counts subscriptions and removals; orders them against firings
    std::uint64_t _nextId = 0;
    int _firingDepth = 0;
    bool _hasRemoved = false;
};

// The owning side: the class that declares the event fires it.
template <class... Args> class Event final : public Sink<Args...> {
public:
    Event() = default;
    ~Event() = default;

    void Invoke(Args... args) { this->FireAll(args...); }
    void operator()(Args... args) { this->FireAll(args...); }
    // Removes every handler (a record going back to a free list keeps no listener).
    void Clear() { this->RemoveAll(); }
};

} // namespace Vorn
