/*
 * Collects every example family into one list, built once.
 */
#include "examples.h"

const std::vector<Example>& examples() {
    // Family order fixes the list order.
    static const std::vector<Example> all = [] {
        std::vector<Example> e;
        pneumatic_examples(e);
        electric_examples(e);
        plc_examples(e);
        cell_examples(e);
        return e;
    }();
    return all;
}
