function Action(id, noti_id, name, func) {
    this.action = func;
    this.name = name;
    this.id = id;
    this.noti_id = noti_id;
}
Action.prototype.callAction = function () { return this.action(this); };

function isAction(action) {
    return action !== undefined && action !== null && typeof action === "object"
        && typeof action.action === "function" && typeof action.name === "string" && typeof action.id === "number";
}
