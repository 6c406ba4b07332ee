#pragma once

#include <string>

namespace game {

// What a simulation runs inside: a data folder of its own (removed afterwards) and a quiet log,
// so nothing a match might write lands in the player's folder, and the player's settings are
// never read. Matches keep their choices in an in-memory settings store (SimulatedMatch).
class SimulationSandbox {
  public:
    SimulationSandbox();
    // Puts the log back, resets the statics and forgets the folder.
    ~SimulationSandbox();
    SimulationSandbox(const SimulationSandbox&) = delete;
    SimulationSandbox& operator=(const SimulationSandbox&) = delete;

    // False when no scratch folder could be made; nothing was changed then.
    bool ready() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace game
