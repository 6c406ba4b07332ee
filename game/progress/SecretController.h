#pragma once

// The shop. For now only its match point accumulator lives here: the points earned during the
// current match, which kills add to and the result screen moves into the balance.

namespace game {

class SecretController {
  public:
    static int AddBP;  // points of the current match; not saved
};

}  // namespace game
