// TEMPORARY: stands in for the branches not merged yet.
#include "campaign/proposals.h"
#include "scenes/authored_lines.h"
#include "state/form1.h"
namespace velmora {
int SingenCheck() { return 0; }
SingenKekka SingenJikkou(int, int) { return {}; }
int SingenSaiyou(int) { return 0; }
void SingenHiShiharai(int) {}
void SakasaCheck() {}
void OuruiJoseki() {}
}
