.pragma library

// The portal's tree answer for the cases: customers {id, groups: [names],
// name (else "Customer " and the id)}, group ids following on from 100.
function treeNodes(customers) {
    var groupId = 100;
    return customers.map(function (customer) {
        return {
            "extraData": { "id": customer.id, "name": customer.name || "Customer " + customer.id, "nodeType": 1 },
            "nodes": customer.groups.map(function (name) {
                return { "extraData": { "id": groupId++, "name": name, "nodeType": 2, "companyId": customer.id },
                         "nodes": [] };
            })
        };
    });
}

function treeAnswer(customers) {
    return JSON.stringify({ "status": "SUCCESS", "treeNodes": treeNodes(customers) });
}

// count group names "Group 0", "Group 1", …
function names(count) {
    var out = [];
    for (var i = 0; i < count; ++i)
        out.push("Group " + i);
    return out;
}
