#pragma once
// The point of the 3D work cell: a small value type, always passed and returned by value.

class punto {
public:
    punto() = default;
    punto(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    double get_x() const { return x_; }
    double get_y() const { return y_; }
    double get_z() const { return z_; }
    void set_x(double v) { x_ = v; }
    void set_y(double v) { y_ = v; }
    void set_z(double v) { z_ = v; }
    void set_coordinate(double x, double y, double z) {
        x_ = x;
        y_ = y;
        z_ = z;
    }

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};
