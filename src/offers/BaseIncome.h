#pragma once
// What the shop earns in one round of customers, the measure of the cash offers: the average
// card price times the cards every allowed customer buys at every bought counter, plus the
// food stores' extra on each bill. Worked out in single precision, as the balance sheet was.
// A purchase may roll a VIP and double, so two calls can differ: a panel works it out once.
namespace Mirvane {

double BaseIncome();

}  // namespace Mirvane
