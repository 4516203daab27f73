/*
 * Names PendingPayment's fields, in this order, for its ordered JSON record.
 */
#include "CommonCore/Purchasing/PendingPayment.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Core {

QM_ORDERED_RECORD_FIELDS(PendingPayment, bankId, storeId, price, state, serverTimestamp, session)

} // namespace Norvellan::Core
