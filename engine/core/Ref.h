#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Marker shared between an object and the handles that refer to it; it dies with the object.
struct LifeToken {};

// Base of everything a weak handle can point at: game objects and their components.
class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  protected:
    // Called by the owner when the object is destroyed: every handle reads empty from then on.
    void ExpireHandles() { token_.reset(); }

  private:
    std::shared_ptr<LifeToken> token_;
};

// A weak handle: reads as empty (nullptr, false) once the object is destroyed. This is how
// "if it still exists" is written throughout the game.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object)
            token_ = object->lifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

}  // namespace engine
