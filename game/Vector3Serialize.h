#pragma once

// A vector as three plain numbers, for records that hold positions.
struct Vector3Serialize {
    float x = 0, y = 0, z = 0;
    Vector3Serialize() = default;
    Vector3Serialize(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};
