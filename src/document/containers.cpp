/*
 * Defines the three global holders of hidden text lists that the header declares.
 */
#include "document/containers.h"

Tcopia copia;
TAzavorra Azavorra;
Tarchivio2 archivio2;
