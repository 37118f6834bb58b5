// The relief of the coarse grid: ridges, extra peaks, knolls and smoothing.
#pragma once

struct reliefparams {
    int rna1, rna2, rna3; // allowed drop per cell on low, middle and high ground, forward pass
    int rnb1, rnb2, rnb3; // the same in the backward pass
    int pipi;             // jitter of the slope limiter, in tenths of the drop
    int har;              // number of ridges
    int hpit_il, hpit_pe; // spread of a ridge's far end in x and in y
    int ako, lisko;       // a ridge's base height, and the random addition to it
    int mero;             // spread of its slope; mero / 8 thins its points
    int ph, pmk;          // number of extra peaks, and the range of their divisor
    int jk, jkh, jkk;     // number of knolls, their size range and their steepness
    int tas;              // weight of the smoothing, in tenths
};

// The stages in their order. Each does nothing when its count or weight is 0.
void harjanteet(const reliefparams &p);
void lisahuiput(const reliefparams &p);
void jaakausi(const reliefparams &p);
void tasaus(int tas);

// The slope limiter: spreads points into hills by lifting neighbours that lie too far below.
void levita(int ir1, int ir2, int ir3, int lr1, int lr2, int lr3, int pipi);
