// TEMPORARY: stands in for the branches not merged yet.
#include "campaign/proposals.h"
#include "scenes/authored_lines.h"
#include "state/form1.h"
namespace velmora {
std::vector<std::string> ProposalLines(int, int, std::initializer_list<Placeholder>) { return {"あ{lord}"}; }
std::vector<std::string> OutcomeLines(int, int, std::initializer_list<Placeholder>) { return {"{actor}の{city}が", "{general}です"}; }
int SingenCheck() { return 0; }
SingenKekka SingenJikkou(int, int) { return {}; }
int SingenSaiyou(int) { return 0; }
void SingenHiShiharai(int) {}
void SakasaCheck() {}
void OuruiJoseki() {}
}
