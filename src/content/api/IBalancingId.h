/*
 * Lets records and tables be read without knowing their class. Id and name are separate interfaces
 * because some records have an id but no name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace VEK::Pelora::Balancing {

class IBalancingId : public Engine::Interface {
public:
    virtual int Id() const = 0;
};

class IBalancingName : public Engine::Interface {
public:
    virtual const std::string& Name() const = 0;
};

/// A game-design table of any record class.
class IBalancingIdList : public Engine::Interface {
public:
    virtual std::vector<Engine::Ref<IBalancingId>> AllBalancingElements() const = 0;
};

}  // namespace VEK::Pelora::Balancing

namespace VEK::Pelora {
using namespace Pelora::Balancing;
}
