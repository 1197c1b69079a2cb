#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Shared by a scene object and every Ref to it; expires when the object is freed.
using LifeToken = std::shared_ptr<const void>;
using WeakLife = std::weak_ptr<const void>;

// Base of everything a Ref can point at (nodes and components).
class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    WeakLife Life() const { return life_; }

  private:
    LifeToken life_;
};

// Weak reference to a node or component: reads as empty once the object has been destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object)
            life_ = static_cast<const Object*>(object)->Life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    WeakLife life_;
};

}  // namespace engine
