#pragma once

#include "framework/display/TVEBasicObject.h"

namespace tolvane {

// A display object that also turns about its x, y and z axes, in that order. Angles are degrees.
class DoNBasicObject : public TVEBasicObject {
public:
    void PreDraw() override;

    virtual float getRotationX() const { return rotationX_; }
    virtual void setRotationX(float degrees) { rotationX_ = degrees; }
    virtual float getRotationY() const { return rotationY_; }
    virtual void setRotationY(float degrees) { rotationY_ = degrees; }
    virtual float getRotationZ() const { return rotationZ_; }
    virtual void setRotationZ(float degrees) { rotationZ_ = degrees; }

private:
    float rotationX_ = 0;
    float rotationY_ = 0;
    float rotationZ_ = 0;
};

}  // namespace tolvane
