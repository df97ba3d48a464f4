// A small state machine: actions run on the transitions between named states.
// Not a shared library: every importing file gets its own copy.

function StateTransition(from, to, action) {
    this.from = from;
    this.to = to;
    this.action = action;
}

function StateTransitionHandler(initialState) {
    this.state = initialState;
    this.transitionList = {};
}

StateTransitionHandler.prototype.addTranstion = function (id, from, to, action) {
    this.transitionList[id] = new StateTransition(from, to, action);
};

StateTransitionHandler.prototype.removeTranstion = function (id) {
    delete this.transitionList[id];
};

StateTransitionHandler.prototype.clear = function () {
    this.transitionList = {};
};

StateTransitionHandler.prototype.updateState = function (newState) {
    for (var id in this.transitionList) {
        var t = this.transitionList[id];
        if ((t.from === undefined || t.from === this.state) && (t.to === undefined || t.to === newState)) {
            if (typeof t.action === "function")
                t.action(this.state, newState);
        }
    }
    this.state = newState;
};
