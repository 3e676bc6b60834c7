#pragma once
// Small robots built by hand: boxes as the robot builders make them, round plates, and the
// corners to compare them by.
#include <array>
#include <string>

#include "model/store.h"

using angoli_scatola = std::array<punto, 8>; // P9..P16
using angoli_disco = std::array<punto, 16>;  // contorno_3 then contorno_4, points 0..7

// Part `slot` named `nome`, a box with its anchor corner P13 at `base` and extents dx, dy, dz
// along +x, -y and +z: P9..P12 the upper face, each lower corner under the upper one.
cilindro3D& scatola(int slot, const std::string& nome, punto base, double dx, double dy, double dz);
// A driven part: command, sense, "presente" or "assente", stroke; rod in.
cilindro3D& asse(cilindro3D& c, const std::string& comando, const std::string& senso,
                 const std::string& azionamento, double corsa);

// Plate `slot` named `nome`: an octagon of radius r square to the coordinate axis `asse`
// ('x', 'y' or 'z'), contorno_4 through `centro` and contorno_3 `spessore` further along the
// axis; axis points `centro` and one unit further, reference point the centre of contorno_3.
piastra& disco(int slot, const std::string& nome, punto centro, char asse, double r, double spessore);

angoli_scatola angoli(const cilindro3D& c);
angoli_disco angoli(const piastra& p);
template <std::size_t N> std::array<punto, N> spostati(std::array<punto, N> v, punto d) {
    for (punto& p : v)
        p = punto(p.get_x() + d.get_x(), p.get_y() + d.get_y(), p.get_z() + d.get_z());
    return v;
}
// Every point turned by `angolo` about the line through `o` along the unit direction `u`.
template <std::size_t N> std::array<punto, N> girati(std::array<punto, N> v, punto o, punto u, double angolo);
punto girato(punto p, punto o, punto u, double angolo);

// Each point within `tolleranza` of the expected one; `cosa` names the record in a failure.
template <std::size_t N>
void expect_punti(const std::array<punto, N>& visti, const std::array<punto, N>& attesi,
                  const std::string& cosa, double tolleranza = 1e-9);
void expect_punto(punto visto, punto atteso, const std::string& cosa, double tolleranza = 1e-9);

template <std::size_t N>
std::array<punto, N> girati(std::array<punto, N> v, punto o, punto u, double angolo) {
    for (punto& p : v)
        p = girato(p, o, u, angolo);
    return v;
}

template <std::size_t N>
void expect_punti(const std::array<punto, N>& visti, const std::array<punto, N>& attesi,
                  const std::string& cosa, double tolleranza) {
    for (std::size_t k = 0; k < N; ++k)
        expect_punto(visti[k], attesi[k], cosa + " point " + std::to_string(k), tolleranza);
}

// Transport devices laid out by hand at grid step 8: each box one module (56) across, standing
// on the floor with its corner of least x and greatest y at (x, y).
alimentatore& alimentatore_a(int i, int corpo, const std::string& spinta, double x, double y);
// Along x ("P1_P4") or y ("P1_P2"), `lunghezza` long, running `verso` ("des_giu" or "sin_su").
traspo& lineare_a(int t, int corpo, bool lungo_x, const std::string& verso, double x, double y,
                  double lunghezza = 112);
scaricatore& scaricatore_a(int s, int corpo, double x, double y);
// A rotary conveyor whose table `q` has its reference point at (x, y) and its axis there.
traspo& rotativo_a(int r, int q, const std::string& senso, const std::string& rotazione, double x, double y);
