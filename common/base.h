// The seeded pseudo-random generator.
//
// Everything here is static on purpose: each source file that includes this header draws from
// a stream of its own, so the map maker and the run loop never disturb each other. The maps
// depend on this arithmetic bit for bit.
#pragma once

[[maybe_unused]] static unsigned int _ran0_ = 41, _ran1_ = 41; // the terrain's second generator
static unsigned int _ran2_ = 41, _ran3_ = 41;                  // state of rnd and nrnd

static inline unsigned int steprnd()
{
    _ran2_ = 343 * (_ran2_ % 191) - 22 * (_ran2_ / 191) + _ran3_ + 1;
    _ran3_ += _ran2_ >> 2;
    return _ran2_;
}

// 0..n-1. The state advances even when n is 0.
static inline int rnd(int n)
{
    const unsigned int r = steprnd();
    return n ? int(r % unsigned(n)) : 0;
}

// -(n-1)..n-1. The state advances even when n is 0.
static inline int nrnd(int n)
{
    const unsigned int r = steprnd();
    return n ? int(r % (2 * unsigned(n) - 1)) - n + 1 : 0;
}

static inline void setrnd(unsigned int s)
{
    _ran2_ = s;
    _ran3_ = 41;
}
