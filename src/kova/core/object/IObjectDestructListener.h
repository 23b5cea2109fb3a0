#pragma once

#include <kova/core/object/IBase.h>

namespace kova {

class IObjectDestructListener : public virtual IBase {
public:
    /// Called by the destructor of `object`, so it must neither throw nor keep a reference.
    virtual void onObjectDestruct(IBase* object) = 0;
};

}  // namespace kova
