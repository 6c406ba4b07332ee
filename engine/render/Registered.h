#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Mix-in that keeps every live instance of T in a list, in creation order, so the renderer and
// Camera::main() find them without walking the scene. Instances of every engine share the list;
// users filter by engine where several may be alive.
template <class T>
class Registered {
  public:
    // Do not create or destroy instances while iterating; copy the list first.
    static const std::vector<T*>& All() {
        // Converted to T* only here, once every listed instance is fully built.
        if (Dirty()) {
            auto& all = Typed();
            all.clear();
            for (Registered* r : List())
                all.push_back(static_cast<T*>(r));
            Dirty() = false;
        }
        return Typed();
    }
    // Grows with every instance ever created: the last tie-breaker of drawing order.
    uint64_t creationSerial() const { return serial_; }

  protected:
    Registered() : serial_(++Counter()) {
        List().push_back(this);
        Dirty() = true;
    }
    ~Registered() {
        std::erase(List(), this);
        Dirty() = true;
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

  private:
    static std::vector<Registered*>& List() {
        static std::vector<Registered*> list;
        return list;
    }
    static std::vector<T*>& Typed() {
        static std::vector<T*> typed;
        return typed;
    }
    static bool& Dirty() {
        static bool dirty = true;
        return dirty;
    }
    static uint64_t& Counter() {
        static uint64_t counter = 0;
        return counter;
    }
    uint64_t serial_;
};

}  // namespace engine
