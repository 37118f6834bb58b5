// Scanning the list for its cheapest entry would take most of the map making, so a binary heap
// ordered by (cost, index in the list) stands beside it and names the same entry at once.
#include "game/openlist.h"

#include "game/minne.h"

struct heapentry {
    float cost;
    int index; // in the list
    int cell;
};

static heapentry heap[OPENLIST_ROOM];
static unsigned short heapplace[WIDTH * WIDTH]; // where each open cell is in the heap

// All costs that can never be taken (infinite, or no number) rank alike.
static float rank(const pathmem &record)
{
    return record.totkost < UNREACHED ? record.totkost : UNREACHED;
}

static bool before(const heapentry &a, const heapentry &b)
{
    return a.cost < b.cost || (a.cost == b.cost && a.index < b.index);
}

static void store(int place, const heapentry &entry)
{
    heap[place] = entry;
    heapplace[entry.cell] = place;
}

static void siftup(int place, heapentry entry)
{
    for (; place > 0 && before(entry, heap[(place - 1) / 2]); place = (place - 1) / 2)
        store(place, heap[(place - 1) / 2]);
    store(place, entry);
}

// Replaces the top of a heap of `size` entries.
static void siftdown(heapentry entry, int size)
{
    int place = 0;
    for (int child = 1; child < size; place = child, child = 2 * place + 1) {
        if (child + 1 < size && before(heap[child + 1], heap[child]))
            child++;
        if (!before(heap[child], entry))
            break;
        store(place, heap[child]);
    }
    store(place, entry);
}

bool opencell(const pathmem *pm, int cell, int &nrvisited)
{
    if (nrvisited == OPENLIST_ROOM)
        return false;
    maptemp[0][nrvisited] = cell;
    siftup(nrvisited, {rank(pm[cell]), nrvisited, cell});
    nrvisited++;
    return true;
}

void cheapencell(const pathmem *pm, int cell)
{
    const int place = heapplace[cell];
    siftup(place, {rank(pm[cell]), heap[place].index, cell});
}

bool set_cheapest_visited_done(pathmem *pm, int &x, int &y, int &nrvisited)
{
    if (nrvisited == 0 || heap[0].cost == UNREACHED)
        return false;
    const heapentry taken = heap[0];
    nrvisited--;
    siftdown(heap[nrvisited], nrvisited);

    if (taken.index != nrvisited) {
        const int moved = int(maptemp[0][nrvisited]);
        maptemp[0][taken.index] = moved;
        siftup(heapplace[moved], {rank(pm[moved]), taken.index, moved});
    }

    pm[taken.cell].visited = CELL_DONE;
    x = taken.cell % WIDTH;
    y = taken.cell / WIDTH;
    return true;
}
